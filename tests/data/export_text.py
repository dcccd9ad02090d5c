"""The pieces of an exported ZQXLEVEL.Z80, for the scripts here that write
expected exports by hand (make_export_small.py, make_export_e2e.py).

Each record function returns one record's text exactly as the export
writes it, with the numbers its caller worked out by hand; nothing here
computes a field.  write_export() puts the program, the offset table, the
course labels and the end around the courses' records and stores the text as
the file holds it: CR LF line ends, å ä ö as ISO 8859-1 bytes, and no line
end after the last ".end".
"""

PROGRAM = (
    ".nolist\n\t#include\t\"ti83plus.inc\"\n.list\n"
    ".org\t$9D93\n.db\tt2ByteTok, tAsmCmp\n\n"
    "\n\n;Banor skapade med ZoZizaze, programmerad av Vembrik\n\n\n\n"
    "\tLD\tHL,APPVAR\n\tRST\t20h\n\tB_CALL(_ChkFindSym)\n\tJR\tC,N\n"
    "\tB_CALL(_DelVarArc)\n"
    "N:\tB_CALL(_AnsName)\n\tRST\t10h\n\tEX\tDE,HL\n\tINC\tHL\n\tINC\tHL\n"
    "\tLD\tA,(HL)\n\tOR\tA\n\tRET\tZ\n"
    "\tLD\tHL,APPVAR\n\tRST\t20h\n"
    "\tLD\tHL,EOD-SOD\n\tB_CALL(_CreateAppvar)\n\tINC\tDE\n\tINC\tDE\n"
    "\tLD\tHL,SOD\n\tLD\tBC,EOD-SOD\n\tLDIR\n\tRET\n\n"
    "APPVAR:\t.DB\tAppVarObj, \"QXLEVEL\", 0\n\n\n\n\nSOD:\n"
    ".DB\t\"QXL\"\n"
    ".DW\t1\n\n"
)


def window(dx, dy, sx, sy):
    return ("\n; Fönsterinställningar:\n.DB\t0\n.DB\t0\n"
            f".DW\t{dx}\n.DW\t{dy}\n.DW\t{sx}\n.DW\t{sy}\n.DW\t0\n")


def start(direction, x, y, hx, hy, side1, side2):
    return ("\n; Starplatta och hål:\n.DB\t1\n"
            f".DB\t{direction}\n.DW\t{x}\n.DW\t{y}\n.DW\t{hx}\n.DW\t{hy}\n.DB\t{side1}\n.DB\t{side2}\n")


def flat(angle, X, Y, s, e):
    return f"\n; Vanlig vägg:\n.DB\t2\n.DB\t{angle}\n.DW\t{X}\n.DW\t{Y}\n.DW\t{s}\n.DW\t{e}\n.DW\t0\n"


def sloped(angle, X, Y, s, e, z1, z2):
    return f"\n; Vägg i backe:\n.DB\t6\n.DB\t{angle}\n.DW\t{X}\n.DW\t{Y}\n.DW\t{s}\n.DW\t{e}\n.DB\t{z1}\n.DB\t{z2}\n"


def flat_end(p, fx, fy, s):
    return f"\n; Vanlig vägg - ändpunkt:\n.DB\t2\n.DB\t{p}\n.DW\t{fx}\n.DW\t{fy}\n.DW\t{s}, {s}\n.DW\t0\n"


def sloped_end(p, fx, fy, s, z):
    return f"\n; Vägg i backe - ändpunkt:\n.DB\t6\n.DB\t{p}\n.DW\t{fx}\n.DW\t{fy}\n.DW\t{s}, {s}\n.DB\t{z}, {z}\n"


def write_export(path, courses):
    """Writes the export of the 18 courses' record texts (courses[n] for
    n = 1 to 18) to path."""
    text = PROGRAM
    for n in range(1, 19):
        text += f".DW\t43 + Lev{n} - Levs\n"
    text += "Levs:\n\n"
    for n in range(1, 19):
        text += f"Lev{n}:\n.DB\t(ELev{n}-Lev{n}-1)/12\n" + courses[n] + f"\nELev{n}:\n\n\n"
    text += "EOD:\n\n.end\n.end"
    with open(path, "wb") as f:
        f.write(text.replace("\n", "\r\n").encode("iso-8859-1"))


def settings(flags, friction, bounce, angle):
    """The type 3 record; flags, friction and bounce are the text of their
    fields as the export writes them, e.g. "00000101b", "97h, 0h"."""
    return f"\n; Baninställningar:\n.DB\t3\n.DB\t{flags}\n.DB\t{friction}\n.DB\t{bounce}\n.DW\t{angle}\n.DW\t0, 0\n"


def slope(x0, y0, length, width, height):
    return (f"\n; Backe:\n.DB\t4\n.DB\t0\n.DW\t{x0}\n.DW\t{y0}\n"
            f".DB\t{length}\n.DB\t{width}\n.DB\t{height}\n.DB\t0, 0, 0\n")


def around(angle, X, Y, s, e):
    """One of the three walls around a slope (type 5)."""
    return f"\n; Vägg runt backe:\n.DB\t5\n.DB\t{angle}\n.DW\t{X}\n.DW\t{Y}\n.DW\t{s}\n.DW\t{e}\n.DW\t0\n"
