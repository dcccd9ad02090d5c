// The whole-degree cos, sin and tan table of the wall encoding.
#include "export/degree_trig.h"

#include "model/circle_constant.h"
#include "model/extended_precision.h"

namespace qxl {

namespace {

// The tangent repeats after 180 degrees, while cosine and sine only change sign, so half a circle
// of rows is stored. The rows cannot be halved again by mirroring about 90, because the arguments
// are not the exact angles: the sine in row 30 (0x1.0000000082335p-1) lies just above 0.5 and the
// one in row 150 (0x1.fffffffae9ff2p-2) just below it. Deriving one from the other would change
// the low digits. The constant is both the divisor in degreeTrig and the row count the table is
// checked against, so the two cannot drift apart.
constexpr int ANGLES = 180;

// Made from glibc 2.36 on x86-64: {cos, sin, tan} of degreeArgument(k).
constexpr DegreeTrig TABLE[] = {
    {0x1p+0, 0x0p+0, 0x0p+0},  // 0
    {0x1.ffec097f5ae23p-1, 0x1.1df0b2b93e292p-6, 0x1.1dfbd941aaac2p-6},  // 1
    {0x1.ffb0278beffcep-1, 0x1.1de58ca01e06fp-5, 0x1.1e12295e028bbp-5},  // 2
    {0x1.ff4c5ed12d987p-1, 0x1.acbc748fecc8cp-5, 0x1.ad531443651c9p-5},  // 3
    {0x1.fec0b7170e997p-1, 0x1.1db8f6d7450cp-4, 0x1.1e6b93a734468p-4},  // 4
    {0x1.fe0d3b417f2b1p-1, 0x1.64fd6b8cefc1cp-4, 0x1.665a834a9f5bbp-4},  // 5
    {0x1.fd31f94f8357dp-1, 0x1.ac2609b4b4b1bp-4, 0x1.ae81c753250ep-4},  // 6
    {0x1.fc2f025a1fa24p-1, 0x1.f32d44c60cb95p-4, 0x1.f6ecf1999eb1dp-4},  // 7
    {0x1.fb046a9303b33p-1, 0x1.1d06c96978af9p-3, 0x1.1fd3df870886bp-3},  // 8
    {0x1.f9b24942f7378p-1, 0x1.4060b67b3767ep-3, 0x1.445f0fbbd5e8ep-3},  // 9
    {0x1.f838b8c8090dbp-1, 0x1.63a1a7e17ca1dp-3, 0x1.691e1ebd2b6c2p-3},  // 10
    {0x1.f697d69380e76p-1, 0x1.86c6ddd83e986p-3, 0x1.8e174376c1c0cp-3},  // 11
    {0x1.f4cfc32793873p-1, 0x1.a9cd9ac510d9fp-3, 0x1.b350dac85d9f4p-3},  // 12
    {0x1.f2e0a214d9c93p-1, 0x1.ccb3236dda517p-3, 0x1.d8d16c15a3d4fp-3},  // 13
    {0x1.f0ca99f78aa93p-1, 0x1.ef74bf2f5bdf6p-3, 0x1.fe9fae12ac0bp-3},  // 14
    {0x1.ee8dd474787cap-1, 0x1.0907dc19c1a14p-2, 0x1.126145ea8df85p-2},  // 15
    {0x1.ec2a7e35d19e1p-1, 0x1.1a40add3c309cp-2, 0x1.25a09519213f3p-2},  // 16
    {0x1.e9a0c6e7a4c97p-1, 0x1.2b637cf8e04ddp-2, 0x1.391176b9b9062p-2},  // 17
    {0x1.e6f0e134296ffp-1, 0x1.3c6ef373aa29bp-2, 0x1.4cb7bfb55d9p-2},  // 18
    {0x1.e41b02bfcc4ccp-1, 0x1.4d61bd00c0ecbp-2, 0x1.60976af996643p-2},  // 19
    {0x1.e11f6425008ap-1, 0x1.5e3a87495d1d6p-2, 0x1.74b49cf473305p-2},  // 20
    {0x1.ddfe40efd5c96p-1, 0x1.6ef801fdb1b39p-2, 0x1.8913a7534b4edp-2},  // 21
    {0x1.dab7d79953688p-1, 0x1.7f98deef25da4p-2, 0x1.9db90d0bc1531p-2},  // 22
    {0x1.d74c6982995d8p-1, 0x1.901bd22a642dcp-2, 0x1.b2a986b772398p-2},  // 23
    {0x1.d3bc3aefc70dep-1, 0x1.a07f92113d6d7p-2, 0x1.c7ea074bb0dc1p-2},  // 24
    {0x1.d0079302a883dp-1, 0x1.b0c2d7745c9d5p-2, 0x1.dd7fc137cab95p-2},  // 25
    {0x1.cc2ebbb52a6e5p-1, 0x1.c0e45dacca94dp-2, 0x1.f3702bf59864dp-2},  // 26
    {0x1.c83201d395591p-1, 0x1.d0e2e2b53effp-2, 0x1.04e0850cc8458p-1},  // 27
    {0x1.c411b4f690903p-1, 0x1.e0bd27433cd1bp-2, 0x1.103c37f89feb3p-1},  // 28
    {0x1.bfce277ced273p-1, 0x1.f071eedff846bp-2, 0x1.1bce656079981p-1},  // 29
    {0x1.bb67ae85399edp-1, 0x1.0000000082335p-1, 0x1.279a7459cba6ap-1},  // 30
    {0x1.b6dea1e71eaa8p-1, 0x1.07b31210631b5p-1, 0x1.33a400c92e6afp-1},  // 31
    {0x1.b2335c2c85995p-1, 0x1.0f5193eb55d2p-1, 0x1.3feee02e514cap-1},  // 32
    {0x1.ad663a8a88ebbp-1, 0x1.16daed7792242p-1, 0x1.4c7f26ee087ffp-1},  // 33
    {0x1.a8779cda2fa2bp-1, 0x1.1e4e8841ad133p-1, 0x1.59592e2a644acp-1},  // 34
    {0x1.a367e590f3d99p-1, 0x1.25abcf8854455p-1, 0x1.66819a3b115d2p-1},  // 35
    {0x1.9e3779b9153f8p-1, 0x1.2cf23047e79a7p-1, 0x1.73fd61daf2f8ep-1},  // 36
    {0x1.98e6c0e9b80a4p-1, 0x1.34211945f0012p-1, 0x1.81d1d6230e279p-1},  // 37
    {0x1.9376253ed0ffp-1, 0x1.3b37fb1c72a3ep-1, 0x1.9004ab6e8f762p-1},  // 38
    {0x1.8de61350df332p-1, 0x1.423648451f8f9p-1, 0x1.9e9c03480e1f3p-1},  // 39
    {0x1.8836fa2c7429cp-1, 0x1.491b75245af0dp-1, 0x1.ad9e7785518a5p-1},  // 40
    {0x1.82694b498af6ep-1, 0x1.4fe6f814200edp-1, 0x1.bd1326bcf18c6p-1},  // 41
    {0x1.7c7d7a82af159p-1, 0x1.5698496ebd282p-1, 0x1.cd01c2486124dp-1},  // 42
    {0x1.7673fe0bf3a14p-1, 0x1.5d2ee399675c5p-1, 0x1.dd729e0d8cac4p-1},  // 43
    {0x1.704d4e69bba71p-1, 0x1.63aa430ea5cebp-1, 0x1.ee6ec2557c681p-1},  // 44
    {0x1.6a09e66754467p-1, 0x1.6a09e66893332p-1, 0x1.00000000e1838p+0},  // 45
    {0x1.63aa430d615d9p-1, 0x1.704d4e6af4f66p-1, 0x1.091883c0ae1f5p+0},  // 46
    {0x1.5d2ee3981d8p-1, 0x1.7673fe0d273adp-1, 0x1.1286c17bcc7c9p+0},  // 47
    {0x1.5698496d6dfa7p-1, 0x1.7c7d7a83dce16p-1, 0x1.1c511a0ec4debp+0},  // 48
    {0x1.4fe6f812cba9dp-1, 0x1.82694b4ab2dd6p-1, 0x1.267e8b407aea9p+0},  // 49
    {0x1.491b7523016fp-1, 0x1.8836fa2d9613ep-1, 0x1.3116c37244619p+0},  // 50
    {0x1.42364843c10bfp-1, 0x1.8de61351fb0a5p-1, 0x1.3c223856807a1p+0},  // 51
    {0x1.3b37fb1b0f39dp-1, 0x1.9376253fe6ad1p-1, 0x1.47aa413c66a35p+0},  // 52
    {0x1.3421194487cc5p-1, 0x1.98e6c0eac7799p-1, 0x1.53b9359e9e3e1p+0},  // 53
    {0x1.2cf230467ab6fp-1, 0x1.9e3779ba1e5afp-1, 0x1.605a90c8c25b5p+0},  // 54
    {0x1.25abcf86e2cfap-1, 0x1.a367e591f68c6p-1, 0x1.6d9b1b9870f8dp+0},  // 55
    {0x1.1e4e884037281p-1, 0x1.a8779cdb2bd8cp-1, 0x1.7b891d9bd758bp+0},  // 56
    {0x1.16daed7617e0cp-1, 0x1.ad663a8b7e915p-1, 0x1.8a34971db87e6p+0},  // 57
    {0x1.0f5193e9d753ep-1, 0x1.b2335c2d749b5p-1, 0x1.99af8612e998ep+0},  // 58
    {0x1.07b3120ee0802p-1, 0x1.b6dea1e806f65p-1, 0x1.aa0e385e46bc5p+0},  // 59
    {0x1.fffffffdf732ep-2, 0x1.bb67ae861b225p-1, 0x1.bb67ae87de294p+0},  // 60
    {0x1.f071eedce3527p-2, 0x1.bfce277dc7d0cp-1, 0x1.cdd612dfda6d8p+0},  // 61
    {0x1.e0bd2740205a1p-2, 0x1.c411b4f7644edp-1, 0x1.e1774a282335bp+0},  // 62
    {0x1.d0e2e2b21b427p-2, 0x1.c83201d4621c3p-1, 0x1.f66da462ec27ep+0},  // 63
    {0x1.c0e45da99fd2p-2, 0x1.cc2ebbb5f025fp-1, 0x1.06705b36da5e7p+1},  // 64
    {0x1.b0c2d7712b136p-2, 0x1.d007930367209p-1, 0x1.127f33ea99217p+1},  // 65
    {0x1.a07f920e055cp-2, 0x1.d3bc3af07e80ep-1, 0x1.1f7e220eb7ea4p+1},  // 66
    {0x1.901bd22725d54p-2, 0x1.d74c698349988p-1, 0x1.2d8c9202db39dp+1},  // 67
    {0x1.7f98deebe17b8p-2, 0x1.dab7d799fc5dbp-1, 0x1.3ccfa56376764p+1},  // 68
    {0x1.6ef801fa678fcp-2, 0x1.ddfe40f0776bap-1, 0x1.4d738efaa4964p+1},  // 69
    {0x1.5e3a87460d75fp-2, 0x1.e11f64259accbp-1, 0x1.5fad571274e41p+1},  // 70
    {0x1.4d61bcfd6c03fp-2, 0x1.e41b02c05f23dp-1, 0x1.73bd2e9d6e45dp+1},  // 71
    {0x1.3c6ef37050422p-2, 0x1.e6f0e134b4cffp-1, 0x1.89f188c17e1fap+1},  // 72
    {0x1.2b637cf581aa6p-2, 0x1.e9a0c6e828a78p-1, 0x1.a2ab4c75645dfp+1},  // 73
    {0x1.1a40add05fed7p-2, 0x1.ec2a7e364deffp-1, 0x1.be6398b8b6cbbp+1},  // 74
    {0x1.0907dc165a4ffp-2, 0x1.ee8dd474ed38ap-1, 0x1.ddb3d7483d1c1p+1},  // 75
    {0x1.ef74bf28855aap-3, 0x1.f0ca99f7f7c63p-1, 0x1.00b0a2866ab0ap+2},  // 76
    {0x1.ccb32366fc729p-3, 0x1.f2e0a2153f3ecp-1, 0x1.1536e69996dd1p+2},  // 77
    {0x1.a9cd9abe2c2a9p-3, 0x1.f4cfc327f14d4p-1, 0x1.2d18a8e7697e7p+2},  // 78
    {0x1.86c6ddd153a21p-3, 0x1.f697d693d6f6cp-1, 0x1.49405f821584fp+2},  // 79
    {0x1.63a1a7da8beecp-3, 0x1.f838b8c8575fap-1, 0x1.6af6480be8083p+2},  // 80
    {0x1.4060b6744182p-3, 0x1.f9b249433dc5ep-1, 0x1.94148143bfd24p+2},  // 81
    {0x1.1d06c9627e225p-3, 0x1.fb046a9342789p-1, 0x1.c76237ba81ae9p+2},  // 82
    {0x1.f32d44b80f66ep-4, 0x1.fc2f025a5699bp-1, 0x1.049e7c6d449e1p+3},  // 83
    {0x1.ac2609a6b03e8p-4, 0x1.fd31f94fb27cfp-1, 0x1.3075ac7b0b838p+3},  // 84
    {0x1.64fd6b7ee544bp-4, 0x1.fe0d3b41a67a5p-1, 0x1.6dc2fd19ae936p+3},  // 85
    {0x1.1db8f6c9359e5p-4, 0x1.fec0b7172e0fcp-1, 0x1.c99f0eed127ebp+3},  // 86
    {0x1.acbc7473c63d8p-5, 0x1.ff4c5ed145334p-1, 0x1.314c560f330abp+4},  // 87
    {0x1.1de58c83f1fddp-5, 0x1.ffb0278bffba8p-1, 0x1.ca2e181854849p+4},  // 88
    {0x1.1df0b280df7bfp-6, 0x1.ffec097f62c15p-1, 0x1.ca51d7c0a9d98p+5},  // 89
    {-0x1.c306f72cece67p-33, 0x1p+0, -0x1.229b9526d2509p+32},  // 90
    {-0x1.1df0b2f19cd44p-6, 0x1.ffec097f53032p-1, -0x1.ca51d70be74ecp+5},  // 91
    {-0x1.1de58cbc4a11fp-5, 0x1.ffb0278be03f4p-1, -0x1.ca2e17bdec328p+4},  // 92
    {-0x1.acbc74ac1354cp-5, 0x1.ff4c5ed115fd9p-1, -0x1.314c55e6ff73fp+4},  // 93
    {-0x1.1db8f6e554799p-4, 0x1.fec0b716ef232p-1, -0x1.c99f0ebfd0391p+3},  // 94
    {-0x1.64fd6b9afa3e3p-4, 0x1.fe0d3b4157dbdp-1, -0x1.6dc2fcfcb0945p+3},  // 95
    {-0x1.ac2609c2b925ap-4, 0x1.fd31f94f5432ap-1, -0x1.3075ac66e396p+3},  // 96
    {-0x1.f32d44d40a0cp-4, 0x1.fc2f0259e8aaep-1, -0x1.049e7c5e70a37p+3},  // 97
    {-0x1.1d06c970733cap-3, 0x1.fb046a92c4edep-1, -0x1.c76237a3c438p+2},  // 98
    {-0x1.4060b6822d4d6p-3, 0x1.f9b24942b0a92p-1, -0x1.94148131c0304p+2},  // 99
    {-0x1.63a1a7e86d555p-3, 0x1.f838b8c7babbcp-1, -0x1.6af647fd4ca1p+2},  // 100
    {-0x1.86c6dddf298ecp-3, 0x1.f697d6932ad8p-1, -0x1.49405f75fc7dep+2},  // 101
    {-0x1.a9cd9acbf5892p-3, 0x1.f4cfc32735c11p-1, -0x1.2d18a8dd39079p+2},  // 102
    {-0x1.ccb32374b82fdp-3, 0x1.f2e0a2147453bp-1, -0x1.1536e690e2997p+2},  // 103
    {-0x1.ef74bf3632646p-3, 0x1.f0ca99f71d8c2p-1, -0x1.00b0a27ee4161p+2},  // 104
    {-0x1.0907dc1d28f29p-2, 0x1.ee8dd47403c0ap-1, -0x1.ddb3d73b1698cp+1},  // 105
    {-0x1.1a40add72625fp-2, 0x1.ec2a7e35554c2p-1, -0x1.be6398ad1e928p+1},  // 106
    {-0x1.2b637cfc3ef18p-2, 0x1.e9a0c6e720eb5p-1, -0x1.a2ab4c6b16338p+1},  // 107
    {-0x1.3c6ef37704116p-2, 0x1.e6f0e1339e0ffp-1, -0x1.89f188b84483bp+1},  // 108
    {-0x1.4d61bd0415d57p-2, 0x1.e41b02bf3975bp-1, -0x1.73bd2e951ead9p+1},  // 109
    {-0x1.5e3a874cacc4cp-2, 0x1.e11f642466476p-1, -0x1.5fad570aed0eep+1},  // 110
    {-0x1.6ef80200fbd7ap-2, 0x1.ddfe40ef34272p-1, -0x1.4d738ef3c8a0bp+1},  // 111
    {-0x1.7f98def26a392p-2, 0x1.dab7d798aa735p-1, -0x1.3ccfa55d2f708p+1},  // 112
    {-0x1.901bd22da2862p-2, 0x1.d74c6981e9229p-1, -0x1.2d8c91fd161a4p+1},  // 113
    {-0x1.a07f9214757ebp-2, 0x1.d3bc3aef0f9aep-1, -0x1.1f7e220964c1dp+1},  // 114
    {-0x1.b0c2d7778e272p-2, 0x1.d0079301e9e71p-1, -0x1.127f33e5aa804p+1},  // 115
    {-0x1.c0e45daff5577p-2, 0x1.cc2ebbb464b6cp-1, -0x1.06705b3244daap+1},  // 116
    {-0x1.d0e2e2b862bbbp-2, 0x1.c83201d2c895fp-1, -0x1.f66da45a5fd7cp+0},  // 117
    {-0x1.e0bd274659495p-2, 0x1.c411b4f5bcd1ap-1, -0x1.e1774a2024d6bp+0},  // 118
    {-0x1.f071eee30d3b3p-2, 0x1.bfce277c127dap-1, -0x1.cdd612d85b7e2p+0},  // 119
    {-0x1.0000000208cd2p-1, 0x1.bb67ae84581b5p-1, -0x1.bb67ae80d20d7p+0},  // 120
    {-0x1.07b31211e5b65p-1, 0x1.b6dea1e6365ebp-1, -0x1.aa0e3857a271p+0},  // 121
    {-0x1.0f5193ecd4501p-1, 0x1.b2335c2b96974p-1, -0x1.99af860ca3755p+0},  // 122
    {-0x1.16daed790c677p-1, 0x1.ad663a8993461p-1, -0x1.8a349717c7ffap+0},  // 123
    {-0x1.1e4e884322fe7p-1, 0x1.a8779cd9336c8p-1, -0x1.7b891d9634f76p+0},  // 124
    {-0x1.25abcf89c5bb2p-1, 0x1.a367e58ff126bp-1, -0x1.6d9b1b931606cp+0},  // 125
    {-0x1.2cf23049547ep-1, 0x1.9e3779b80c241p-1, -0x1.605a90c3a8e41p+0},  // 126
    {-0x1.342119475835fp-1, 0x1.98e6c0e8a89aep-1, -0x1.53b93599c0ef5p+0},  // 127
    {-0x1.3b37fb1dd60dfp-1, 0x1.9376253dbb50ep-1, -0x1.47aa4137c0b71p+0},  // 128
    {-0x1.423648467e131p-1, 0x1.8de6134fc35bfp-1, -0x1.3c2238520da58p+0},  // 129
    {-0x1.491b7525b4728p-1, 0x1.8836fa2b523fap-1, -0x1.3116c36e00c55p+0},  // 130
    {-0x1.4fe6f8157473cp-1, 0x1.82694b4863107p-1, -0x1.267e8b3c63062p+0},  // 131
    {-0x1.569849700c55fp-1, 0x1.7c7d7a818149bp-1, -0x1.1c511a0ad584ap+0},  // 132
    {-0x1.5d2ee39ab138ap-1, 0x1.7673fe0ac007bp-1, -0x1.1286c17802ca1p+0},  // 133
    {-0x1.63aa430fea3fep-1, 0x1.704d4e688257cp-1, -0x1.091883bd0772bp+0},  // 134
    {-0x1.6a09e669d21fcp-1, 0x1.6a09e6661559dp-1, -0x1.fffffffab6eb2p-1},  // 135
    {-0x1.704d4e6c2e45bp-1, 0x1.63aa430c1cec8p-1, -0x1.ee6ec24ead233p-1},  // 136
    {-0x1.7673fe0e5ad45p-1, 0x1.5d2ee396d3a3dp-1, -0x1.dd729e06f634dp-1},  // 137
    {-0x1.7c7d7a850aad1p-1, 0x1.5698496c1eccdp-1, -0x1.cd01c241ffc52p-1},  // 138
    {-0x1.82694b4bdac4p-1, 0x1.4fe6f8117744cp-1, -0x1.bd1326b6c1d8ep-1},  // 139
    {-0x1.8836fa2eb7fe2p-1, 0x1.491b7521a7ed3p-1, -0x1.ad9e777f505c1p-1},  // 140
    {-0x1.8de6135316e18p-1, 0x1.4236484262885p-1, -0x1.9e9c0342388b7p-1},  // 141
    {-0x1.93762540fc5b3p-1, 0x1.3b37fb19abcfcp-1, -0x1.9004ab68e2c95p-1},  // 142
    {-0x1.98e6c0ebd6e8fp-1, 0x1.342119431f977p-1, -0x1.81d1d61d87dfdp-1},  // 143
    {-0x1.9e3779bb27765p-1, 0x1.2cf230450dd38p-1, -0x1.73fd61d590c18p-1},  // 144
    {-0x1.a367e592f93f3p-1, 0x1.25abcf857159fp-1, -0x1.66819a35d10a7p-1},  // 145
    {-0x1.a8779cdc280ecp-1, 0x1.1e4e883ec13d1p-1, -0x1.59592e2543d69p-1},  // 146
    {-0x1.ad663a8c7437p-1, 0x1.16daed749d9d4p-1, -0x1.4c7f26e906056p-1},  // 147
    {-0x1.b2335c2e639d7p-1, 0x1.0f5193e858d5ap-1, -0x1.3feee0296b06ep-1},  // 148
    {-0x1.b6dea1e8ef422p-1, 0x1.07b3120d5de51p-1, -0x1.33a400c462b0fp-1},  // 149
    {-0x1.bb67ae86fca5dp-1, 0x1.fffffffae9ff2p-2, -0x1.279a745518e96p-1},  // 150
    {-0x1.bfce277ea27a5p-1, 0x1.f071eed9ce5e1p-2, -0x1.1bce655bde604p-1},  // 151
    {-0x1.c411b4f8380d5p-1, 0x1.e0bd273d03e2dp-2, -0x1.103c37f41ad72p-1},  // 152
    {-0x1.c83201d52edf3p-1, 0x1.d0e2e2aef7863p-2, -0x1.04e0850858079p-1},  // 153
    {-0x1.cc2ebbb6b5ddap-1, 0x1.c0e45da6750eep-2, -0x1.f3702becdf1dfp-2},  // 154
    {-0x1.d007930425bd6p-1, 0x1.b0c2d76df9893p-2, -0x1.dd7fc12f3652dp-2},  // 155
    {-0x1.d3bc3af135f3fp-1, 0x1.a07f920acd4aap-2, -0x1.c7ea07433f1fdp-2},  // 156
    {-0x1.d74c6983f9d38p-1, 0x1.901bd223e77cdp-2, -0x1.b2a986af210dap-2},  // 157
    {-0x1.dab7d79aa552ep-1, 0x1.7f98dee89d1ccp-2, -0x1.9db90d038eb7ep-2},  // 158
    {-0x1.ddfe40f1190ddp-1, 0x1.6ef801f71d6bdp-2, -0x1.8913a74b355c7p-2},  // 159
    {-0x1.e11f6426350f5p-1, 0x1.5e3a8742bdcedp-2, -0x1.74b49cec78152p-2},  // 160
    {-0x1.e41b02c0f1faep-1, 0x1.4d61bcfa171b7p-2, -0x1.60976af1b462cp-2},  // 161
    {-0x1.e6f0e135403p-1, 0x1.3c6ef36cf65a4p-2, -0x1.4cb7bfad92fcfp-2},  // 162
    {-0x1.e9a0c6e8ac85bp-1, 0x1.2b637cf223069p-2, -0x1.391176b204484p-2},  // 163
    {-0x1.ec2a7e36ca41ep-1, 0x1.1a40adccfcd13p-2, -0x1.25a0951180cc7p-2},  // 164
    {-0x1.ee8dd47561f4bp-1, 0x1.0907dc12f2feap-2, -0x1.126145e30055p-2},  // 165
    {-0x1.f0ca99f864e33p-1, 0x1.ef74bf21aed5bp-3, -0x1.fe9fae03b385ep-3},  // 166
    {-0x1.f2e0a215a4b43p-1, 0x1.ccb323601e947p-3, -0x1.d8d16c06cb4bfp-3},  // 167
    {-0x1.f4cfc3284f135p-1, 0x1.a9cd9ab7477bcp-3, -0x1.b350dab9a262bp-3},  // 168
    {-0x1.f697d6942d063p-1, 0x1.86c6ddca68ab4p-3, -0x1.8e1743682133ap-3},  // 169
    {-0x1.f838b8c8a5b19p-1, 0x1.63a1a7d39b3afp-3, -0x1.691e1eaea305p-3},  // 170
    {-0x1.f9b2494384544p-1, 0x1.4060b66d4b9c5p-3, -0x1.445f0fad632d4p-3},  // 171
    {-0x1.fb046a93813dep-1, 0x1.1d06c95b83953p-3, -0x1.1fd3df78a90a2p-3},  // 172
    {-0x1.fc2f025a8d911p-1, 0x1.f32d44aa12145p-4, -0x1.f6ecf17d0176fp-4},  // 173
    {-0x1.fd31f94fe1a22p-1, 0x1.ac260998abcaep-4, -0x1.ae81c736a4e6dp-4},  // 174
    {-0x1.fe0d3b41cdc99p-1, 0x1.64fd6b70dac8fp-4, -0x1.665a832e37b06p-4},  // 175
    {-0x1.fec0b7174d86p-1, 0x1.1db8f6bb2631bp-4, -0x1.1e6b938ae08eap-4},  // 176
    {-0x1.ff4c5ed15cce2p-1, 0x1.acbc74579fafdp-5, -0x1.ad53140adc97fp-5},  // 177
    {-0x1.ffb0278c0f781p-1, 0x1.1de58c67c5f1cp-5, -0x1.1e12292590121p-5},  // 178
    {-0x1.ffec097f6aa07p-1, 0x1.1df0b24880cfcp-6, -0x1.1dfbd8d0e021dp-6},  // 179
};
// The array takes its length from its rows, and that is what gives this check its force: with
// ANGLES in the brackets, a dropped row would leave a zero-filled one at the end and still
// compile. As it is, 179 or 181 rows stop the build. degreeTrig relies on this, since it indexes
// up to 179 without looking at the length. Only the number of rows is checked, though. Two swapped
// rows or a changed digit pass, because position alone ties a row to its degree and the number
// behind each row is a comment.
static_assert(sizeof TABLE / sizeof TABLE[0] == ANGLES, "one row per whole degree 0..179");

}  // namespace

// Looks the angle up instead of calling cos, sin and tan, whose last bits can differ from one
// maths library to another. The hexadecimal literals have at most 13 digits after the point, which
// a double holds exactly, so no decimal rounding comes in. The three values belong to the angle
// reduced to 0..179: 30, 210 and -150 all give row 30. The tangent suits all three angles, but
// cosine and sine carry the signs of 30 degrees, so a caller who wants those of 210 has to negate
// both.
const DegreeTrig& degreeTrig(int degrees)
{
    // The remainder takes the sign of the dividend in C++, so k lies in -179..179 here and is not
    // yet an index: 270 gives 90, 360 gives 0, but -30 stays -30. Reducing whole degrees, before
    // floating point is involved, puts angles that differ by a multiple of 180 on exactly the same
    // row; reducing a rounded radian value could not promise that. The full int range works
    // without overflow: -2147483648 leaves -128, which the next step turns into 52.
    int k = degrees % ANGLES;
    // One addition is enough because k is at least -179: -1 becomes 179, -30 becomes 150 and -179
    // becomes 1. A multiple of 180 leaves 0 even when it is negative, so -180 is not moved and
    // uses row 0. Adding 180 without the test would turn that 0 into 180, one past the last row.
    // From here on 0 <= k < ANGLES holds, which is all the lookup needs. Without this line a
    // negative angle that is no multiple of 180 would read memory in front of the table.
    if (k < 0) k += ANGLES;
    // The reference points into the constant table, which lasts as long as the program, so a
    // caller may hold on to it. Row 90 needs care: its argument lies slightly past a quarter turn,
    // so its cosine is about -2.05e-10 instead of 0 and its tangent is finite, about -4.88e9. A
    // test for a vertical direction that compares the cosine with 0 will not match, and dividing
    // by that cosine gives a huge number, not infinity. Row 0, by contrast, holds an exact 0 for
    // both sine and tangent.
    return TABLE[k];
}

// Gives the radian argument a table row was computed from, without the reduction degreeTrig does:
// 180 gives about PI and -90 about -PI/2, while degreeTrig turns them into rows 0 and 90. Row k
// therefore corresponds to this argument only for k from 0 to 179, and a comparison with computed
// values has to use the reduced degree. The table consists of literals and does not follow a
// change to PI or to the arithmetic here, so after such a change the rows must be computed anew to
// stay in agreement with it.
double degreeArgument(int degrees)
{
    // Multiplying before dividing, with both steps in Extended, leaves a single conversion to
    // double at the very end. For 90 the steps are 90 * PI and then / 180, half of PI. Forming PI
    // / 180 first would round the factor, and multiplying by up to 179 would enlarge that error.
    // Reordering the steps or converting earlier can change the last bit of the argument, and with
    // it the last digits of the functions taken from it. The tangent near 90 degrees suffers most,
    // being so steep there that a tiny shift moves it far.
    return static_cast<double>(static_cast<Extended>(degrees) * static_cast<Extended>(PI) / 180);
}

}  // namespace qxl
