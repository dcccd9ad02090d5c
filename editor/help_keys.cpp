// The help screen's table.  Its Swedish texts are screen texts like all the
// others; the README's key table lists the same keys in English.
#include "editor/help_keys.h"

namespace qxl {

const HelpLine HELP_LINES[] = {
    {nullptr, "Menyraden"},
    {"Vänster/Höger", "välj meny"},
    {"ENTER, Ned", "öppna menyn; ENTER kör det markerade valet"},
    {"Upp/Ned", "välj i den öppna menyn"},
    {"ESC", "stäng menyn"},
    {"Ctrl+Z", "ångra den senaste ändringen"},
    {"Ctrl+Y, Ctrl+Shift+Z", "gör om det som ångrades"},
    {"F1", "den här hjälpen"},
    {nullptr, "Stegen när ett element placeras"},
    {"Piltangenterna", "flytta punkten en enhet, välj riktning"},
    {"Shift+Piltangenterna", "flytta punkten tio enheter"},
    {"+/-", "ändra längden eller värdet med ett"},
    {"Shift och +/-", "ändra längden med tio"},
    {"Mellanslag", "växla om ändpunkt (vägg)"},
    {"ENTER", "nästa steg"},
    {"ESC", "avbryt: banan blir som den var (baninställningar: använd standard)"},
    {nullptr, "Elementlistan"},
    {"Upp/Ned, ENTER", "välj element"},
    {"ESC", "avbryt"},
    {nullptr, "Fält och frågor"},
    {"Siffror, Backsteg, ENTER", "skriv ett tal eller ett namn"},
    {"J/N", "ja/nej"},
};

// Counted here because the header declares the array without a size, so sizeof works only where
// the initializer is seen. New rows are counted by themselves. The header's extern declarations
// also give both constants external linkage; without them, const at namespace scope would be
// private to this file.
const std::size_t HELP_LINE_COUNT = sizeof HELP_LINES / sizeof HELP_LINES[0];

}  // namespace qxl
