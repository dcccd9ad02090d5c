// The frame of the export source around the course records.
#include "export/source_frame.h"

#include "export/source_text.h"
#include "model/project.h"

namespace qxl {

namespace {

// The program, piece by piece: TI-83 Plus header, then Z80 code that copies
// the name at APPVAR to OP1 (RST 20h), deletes an existing QXLEVEL, returns
// when Ans is 0 (first mantissa byte 0), otherwise creates the AppVar with
// EOD-SOD bytes and copies SOD..EOD into it past its length field.  The
// name in the form RST 20h copies, and the data header's first fields.
const char* const PROGRAM[] = {
    ".nolist\n\t#include\t\"ti83plus.inc\"\n.list\n",
    ".org\t$9D93\n.db\tt2ByteTok, tAsmCmp\n\n",
    "\n\n;Banor skapade med ZoZizaze, programmerad av Vembrik\n\n\n\n",
    "\tLD\tHL,APPVAR\n\tRST\t20h\n\tB_CALL(_ChkFindSym)\n\tJR\tC,N\n",
    "\tB_CALL(_DelVarArc)\n",
    "N:\tB_CALL(_AnsName)\n\tRST\t10h\n\tEX\tDE,HL\n\tINC\tHL\n\tINC\tHL\n",
    "\tLD\tA,(HL)\n\tOR\tA\n\tRET\tZ\n",
    "\tLD\tHL,APPVAR\n\tRST\t20h\n",
    "\tLD\tHL,EOD-SOD\n\tB_CALL(_CreateAppvar)\n\tINC\tDE\n\tINC\tDE\n",
    "\tLD\tHL,SOD\n\tLD\tBC,EOD-SOD\n\tLDIR\n\tRET\n\n",
    "APPVAR:\t.DB\tAppVarObj, \"QXLEVEL\", 0\n\n\n\n\nSOD:\n",
    ".DB\t\"QXL\"\n",
    ".DW\t1\n\n",
};

}  // namespace

void writeProgram(std::string* text)
{
    for (const char* piece : PROGRAM) putText(text, piece);
}

void writeOffsetTable(std::string* text)
{
    for (int n = 1; n <= MAX_COURSES; n++) {
        putText(text, ".DW\t43 + Lev");
        putNumber(text, n);
        putText(text, " - Levs\n");
    }
    putText(text, "Levs:\n\n");
}

void writeCourseHead(std::string* text, int n)
{
    putText(text, "Lev");
    putNumber(text, n);
    putText(text, ":\n.DB\t(ELev");
    putNumber(text, n);
    putText(text, "-Lev");
    putNumber(text, n);
    putText(text, "-1)/12\n");
}

void writeCourseEnd(std::string* text, int n)
{
    putText(text, "\nELev");
    putNumber(text, n);
    putText(text, ":\n\n\n");
}

void writeSourceEnd(std::string* text)
{
    putText(text, "EOD:\n\n.end\n.end");
}

}  // namespace qxl
