// Every text the editor shows, in UTF-8, in the Swedish original.  Each is a
// Msgid: tr() gives it in the user's language (editor/text/translation.h), and
// tools/update-pot.sh collects them for the translators.  outtextxy turns
// the shown text into code page 437 for the screen font.  Formats are printf
// formats; a translation keeps their conversions in order and type.
// "TRANSLATORS:" comments reach the translators through po/qxledit.pot.
#pragma once

#include "editor/text/msgid.h"

namespace qxl {

// Start-up and course creation.
inline constexpr Msgid TXT_GRAPHICS_ERROR = N_(" Graphics System Error: %s\n");
inline constexpr Msgid TXT_ASK_SIZE = N_("Ange banans storlek:");
// TRANSLATORS: an entry field: the underscore must stay the fourth
// character with six blanks after it, where the digits are typed.
inline constexpr Msgid TXT_SIZE_X = N_("X: _      (%i..%i)");
// TRANSLATORS: as "X: _      (%i..%i)".
inline constexpr Msgid TXT_SIZE_Y = N_("Y: _      (%i..%i)");
inline constexpr Msgid TXT_QUIT = N_("Vill du avsluta? (J/N)");
// TRANSLATORS: the keys that answer yes and no, in this order: two letters,
// the same two that every question shows as "(J/N)".
inline constexpr Msgid TXT_YES_NO_KEYS = N_("JN");

// Element list.
inline constexpr Msgid TXT_HEADER = N_("Banelement bana %i  (Förstoring: %ix)");
inline constexpr Msgid TXT_HEADER_NO_ZOOM = N_("Banelement bana %i");
inline constexpr Msgid TXT_LIST_BASE = N_("Banstorlek (x: %i, y: %i)");
inline constexpr Msgid TXT_LIST_STARTPLATE = N_("Startplatta (%i°, x: %i, y: %i, sida 1: %i, sida 2: %i)");
inline constexpr Msgid TXT_LIST_HOLE = N_("Hål (x: %i, y: %i)");
inline constexpr Msgid TXT_LIST_WALL = N_("Vägg (%sx1: %i, y1: %i; %sx2: %i, y2 %i)");
inline constexpr Msgid TXT_LIST_SLOPE_WALL = N_("Vägg i backe (%sx1: %i, y1: %i; %sx2: %i, y2 %i)");
inline constexpr Msgid TXT_LIST_BAD_WALL = N_("Felaktig vägg (%sx1: %i, y1: %i; %sx2: %i, y2 %i)");
inline constexpr Msgid TXT_LIST_ENDPOINT = N_("(Ändp.) ");
inline constexpr Msgid TXT_LIST_SLOPE = N_("Backe (x: %i, y: %i, längd: %i, bredd: %i, höjd: %i)");
inline constexpr Msgid TXT_LIST_STARTSCREEN = N_("Startskärm (x: %i, y: %i)");
inline constexpr Msgid TXT_LIST_STARTSCREEN_ANGLE = N_("Startskärm (x: %i, y: %i)   Bollvinkel: %i°");
inline constexpr Msgid TXT_LIST_FRICTION = N_("Friktion: %i.%i%%");
inline constexpr Msgid TXT_LIST_BOUNCE = N_("Friktion studs: %i.%i%%");
inline constexpr Msgid TXT_LIST_FRICTION_BOTH = N_("%s   %s");
// A record of a kind the editor does not know (only a foreign file holds one):
// its kind and all seven slots, so the user can see what it carries.
inline constexpr Msgid TXT_LIST_UNKNOWN = N_("Okänt element %i (%i, %i, %i, %i, %i, %i, %i)");

// Placing commands.
inline constexpr Msgid TXT_TITLE_STARTPLATE = N_("Startplattan");
inline constexpr Msgid TXT_TITLE_HOLE = N_("Hål");
inline constexpr Msgid TXT_TITLE_WALL = N_("Vägg");
inline constexpr Msgid TXT_TITLE_SLOPE = N_("Backe");
inline constexpr Msgid TXT_DIRECTION = N_("Riktning:  Piltangenterna, ENTER");
inline constexpr Msgid TXT_PLACEMENT = N_("Placering:  Piltangenterna, ENTER");
inline constexpr Msgid TXT_SIDE_1 = N_("Övre/högra sidan: +/-, ENTER");
inline constexpr Msgid TXT_SIDE_2 = N_("Undre/vänstra sidan: +/-, ENTER");
inline constexpr Msgid TXT_FIXPOINT = N_("Fixpunkt:  Piltangenterna, ENTER");
inline constexpr Msgid TXT_LENGTH = N_("Längd:  +/-, ENTER");
inline constexpr Msgid TXT_WIDTH = N_("Bredd:  +/-, ENTER");
inline constexpr Msgid TXT_HEIGHT = N_("Höjd: +/-, ENTER");
inline constexpr Msgid TXT_WALL_END_1 = N_("Koordinater (1):  Piltangenterna, ENTER");
inline constexpr Msgid TXT_WALL_END_2 = N_("Koordinater (2):  Piltangenterna, ENTER");
inline constexpr Msgid TXT_WALL_TOGGLE = N_("(Mellanslag: växla om ändpunkt)");

// Course settings and the course-size dialog.
inline constexpr Msgid TXT_STARTSCREEN_POS = N_("Ställ in startskärm:  Piltangenterna, ENTER");
inline constexpr Msgid TXT_FRICTION_TITLE = N_("Friktion (standard 97.0% bevarad energi):");
inline constexpr Msgid TXT_BOUNCE_TITLE = N_("Bevarad energi vid studs (standard 85.0%):");
inline constexpr Msgid TXT_ANGLE_TITLE = N_("Vinkel för boll (standard automatisk):");
inline constexpr Msgid TXT_SETTINGS_HELP = N_("+/-, ENTER  (ESC: Använd standard)");
inline constexpr Msgid TXT_PERCENT_VALUE = N_("%i.%i %%");
inline constexpr Msgid TXT_ANGLE_VALUE = N_("%i°");
inline constexpr Msgid TXT_WINDOW_SIZE = N_("Fönsterstorlek (X och Y):  Piltangenterna, ENTER");

// Project load and save.
inline constexpr Msgid TXT_LOAD_CONFIRM = N_("Vill du stänga aktuellt projekt och ladda in sparat? (J/N)");
inline constexpr Msgid TXT_OPEN = N_("Öppna:");
inline constexpr Msgid TXT_NO_FILE = N_("Filen finns inte, tryck någon tangent...  (ESC avbryt)");
inline constexpr Msgid TXT_BAD_VERSION = N_("Felaktig version, tryck någon tangent...");
inline constexpr Msgid TXT_DAMAGED_FILE = N_("Filen är skadad, tryck någon tangent...");
// Why an .8xv or .Z80 was not read; %s is where: TXT_IMPORT_AT_BYTE or
// TXT_IMPORT_AT_LINE with the number.
inline constexpr Msgid TXT_IMPORT_AT_BYTE = N_("byte %s");
inline constexpr Msgid TXT_IMPORT_AT_LINE = N_("rad %s");
inline constexpr Msgid TXT_IMPORT_NOT_CALCULATOR = N_("Ingen fil från exporten, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_TRUNCATED = N_("Filen tar slut vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_SIGNATURE = N_("Ingen TI-variabelfil (%s), tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_LENGTH = N_("Fel längd vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_TYPE = N_("Ingen AppVar (%s), tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_CHECKSUM = N_("Fel kontrollsumma vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_NOT_COURSES = N_("Annat programs AppVar (%s), tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_TOO_MANY = N_("Fler än 18 banor (%s), tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_COUNT = N_("Fel postantal vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_RECORD_TYPE = N_("Okänd posttyp vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_RECORD_ORDER = N_("Post i fel ordning vid %s, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_SOURCE_LINE = N_("Inte exportens text vid %s, tryck någon tangent...");
// The value line after an .8xv or .Z80 was read: the number of courses
// (always 18: both files hold all of them), and when the export of what was
// read is not the file, the number of records that could only be
// approximated, which the plural follows.
inline constexpr Msgid TXT_IMPORTED_SAME = N_("%i banor lästa; exporten ger samma byte");
inline constexpr PluralMsgid TXT_IMPORTED_APPROXIMATED =
    NP_("%i banor lästa; %i post kunde bara närmas", "%i banor lästa; %i poster kunde bara närmas");
inline constexpr Msgid TXT_SAVE_AS = N_("Spara som:");
inline constexpr Msgid TXT_OVERWRITE_ESC = N_("Filen finns redan, vill du skriva över? (J/N)  (ESC avbryt)");
inline constexpr Msgid TXT_CANNOT_CREATE = N_("Filen kan ej skapas, tryck någon tangent...");
inline constexpr Msgid TXT_SAVED = N_("Projektet sparat, tryck någon tangent...");
// A project the editor could not read back: the file is left as it was.
inline constexpr Msgid TXT_SAVE_TOO_LARGE = N_("Ej sparat: för stort (över 64 MiB), tryck någon tangent...");

// Export.
inline constexpr Msgid TXT_EXPORT_MISSING_COURSES = N_("Projektet kan ej exporteras, det saknas banor");
inline constexpr Msgid TXT_EXPORT_BAD_WALL = N_("Projektet kan ej exporteras, felaktig vägg på bana %i");
inline constexpr Msgid TXT_EXPORT_TOO_MANY = N_("Projektet kan ej exporteras, för många element på bana %i");
inline constexpr Msgid TXT_PRESS_KEY = N_("tryck någon tangent...");
inline constexpr Msgid TXT_EXPORT_SAVE_AS = N_("Exportera, spara som:");
inline constexpr Msgid TXT_OVERWRITE = N_("Filen finns redan, vill du skriva över? (J/N)");
// The export's fixed target exists but may not be written.
inline constexpr Msgid TXT_EXPORT_READ_ONLY = N_("%s är skrivskyddad, tryck någon tangent...");
inline constexpr Msgid TXT_EXPORTED = N_("Projektet exporterat, tryck någon tangent...");
inline constexpr Msgid TXT_EXPORT_MISSING = N_("Fel: %s saknas på bana %i, tryck någon tangent...");
inline constexpr Msgid TXT_NAME_STARTPLATE = N_("Startplatta");
inline constexpr Msgid TXT_NAME_HOLE = N_("Hål");

// The window title, the questions that guard unsaved work and the recovery
// of work an ended editor left.
inline constexpr Msgid TXT_TITLE_UNNAMED = N_("namnlös");
// The title of an untitled project read from an .8xv or .Z80 (%s its name).
inline constexpr Msgid TXT_TITLE_IMPORTED = N_("namnlös från %s");
// The title's frame, the same in every language: not texts to translate.
inline constexpr const char* TXT_TITLE_SUFFIX = " – qxledit";
inline constexpr const char* TXT_TITLE_UNSAVED_MARK = "*";
inline constexpr Msgid TXT_QUIT_UNSAVED = N_("Projektet är inte sparat. Vill du avsluta ändå? (J/N)");
inline constexpr Msgid TXT_LOAD_UNSAVED = N_("Projektet är inte sparat. Vill du ladda ändå? (J/N)");
inline constexpr Msgid TXT_NEW_UNSAVED = N_("Projektet är inte sparat. Vill du börja ett nytt ändå? (J/N)");
// Under the quit question with unsaved work: the third answer.
inline constexpr Msgid TXT_QUIT_SAVE_HINT = N_("S: spara projektet och avsluta");
// TRANSLATORS: the key of TXT_QUIT_SAVE_HINT, one letter other than the yes
// and no keys.
inline constexpr Msgid TXT_SAVE_KEY = N_("S");
// Ctrl+S: on the value line, with NAME.QXL; no key is waited for.
inline constexpr Msgid TXT_SAVED_AS_NOTE = N_("Sparat: %s");
// A recent project of "Ladda projekt" that is no longer there.
inline constexpr Msgid TXT_RECENT_GONE = N_("%s (finns inte)");
// Recent projects whose path holds something that is no project file.
inline constexpr Msgid TXT_RECENT_DIRECTORY = N_("%s (är en katalog)");
inline constexpr Msgid TXT_RECENT_NOT_REGULAR = N_("%s (är ingen vanlig fil)");
inline constexpr Msgid TXT_RECOVER = N_("Det finns osparat arbete från %s. Vill du återställa det? (J/N)");
// strftime format of the time in TXT_RECOVER, the same in every language.
inline constexpr const char* TXT_RECOVER_TIME = "%Y-%m-%d %H:%M";
// Shown on the empty screen before course 1, so wider than the prompt area.
inline constexpr Msgid TXT_RECOVER_DAMAGED = N_("Osparat arbete kan ej återställas, filen är skadad, tryck någon tangent...");
inline constexpr Msgid TXT_RECOVER_KEPT = N_("Filen är sparad undan som %s");
// Above the recovery questions when aside/ is refused, so that the work
// offered again at every start says why: its path, then why (one of
// TXT_DIR_...).
inline constexpr Msgid TXT_ASIDE_REFUSED = N_("Kan ej lägga undan i %s: %s");
// Why one of the editor's own directories is refused (dir_problem_text.h).
inline constexpr Msgid TXT_DIR_MISSING = N_("det finns ingen katalog");
inline constexpr Msgid TXT_DIR_CANNOT_CREATE = N_("katalogen kan inte skapas");
inline constexpr Msgid TXT_DIR_CANNOT_OPEN = N_("katalogen kan inte öppnas");
inline constexpr Msgid TXT_DIR_NOT_DIRECTORY = N_("det är ingen katalog");
inline constexpr Msgid TXT_DIR_LINK = N_("det är en symbolisk länk");
inline constexpr Msgid TXT_DIR_FOREIGN_OWNER = N_("katalogen tillhör en annan användare");
inline constexpr Msgid TXT_DIR_OPEN_TO_OTHERS = N_("andra användare kan skriva i katalogen");

// A project named on the command line that cannot be opened.
inline constexpr Msgid TXT_START_NO_FILE = N_("Filen %s finns inte, tryck någon tangent...");
inline constexpr Msgid TXT_START_CANNOT_READ = N_("Filen %s kan ej läsas, tryck någon tangent...");
// What is under a project's name when it is not a file that can be read.
inline constexpr Msgid TXT_FILE_IS_DIRECTORY = N_("%s är en katalog, tryck någon tangent...");
inline constexpr Msgid TXT_FILE_NOT_REGULAR = N_("%s är ingen vanlig fil, tryck någon tangent...");
inline constexpr Msgid TXT_FILE_TOO_LARGE = N_("%s är för stor (över 64 MiB), tryck någon tangent...");

// The file list of "Ladda projekt".
inline constexpr Msgid TXT_FILE_LIST_HELP = N_("Piltangenterna: välj fil");

// Undo and redo, copying and choosing courses (menu 2).
inline constexpr Msgid TXT_MENU_UNDO = N_("Ångra");
inline constexpr Msgid TXT_MENU_REDO = N_("Gör om");
inline constexpr Msgid TXT_MENU_COPY_COURSE = N_("Kopiera bana");
inline constexpr Msgid TXT_MENU_GOTO_COURSE = N_("Gå till bana");
inline constexpr Msgid TXT_COPY_OVERWRITE = N_("Bana %i finns redan, vill du skriva över? (J/N)");
inline constexpr Msgid TXT_GOTO_TITLE = N_("Gå till bana:");
// TRANSLATORS: a number field: the digits are typed where the underscore
// stands, so keep it and the six blanks after it.
inline constexpr Msgid TXT_GOTO_NUMBER = N_("Bana: _      (%i..%i)");

// The value line while a step runs: the point's position, the direction, or
// the length being set, named as the element list names it.
inline constexpr Msgid TXT_VALUE_POINT = N_("x: %i  y: %i");
inline constexpr Msgid TXT_VALUE_DIRECTION = N_("%i°");
inline constexpr Msgid TXT_VALUE_SIDE_1 = N_("sida 1: %i");
inline constexpr Msgid TXT_VALUE_SIDE_2 = N_("sida 2: %i");
inline constexpr Msgid TXT_VALUE_LENGTH = N_("längd: %i");
inline constexpr Msgid TXT_VALUE_WIDTH = N_("bredd: %i");
inline constexpr Msgid TXT_VALUE_HEIGHT = N_("höjd: %i");
inline constexpr Msgid TXT_VALUE_SIZE = N_("x: %i  y: %i");

// A number field refused on Enter: the range it takes, beside the field.
inline constexpr Msgid TXT_NUMBER_RANGE = N_("Tillåtet: %i..%i");

// The export's invalid-wall refusal names the wall by its entry in the
// element list, on the line of the key prompt.
inline constexpr Msgid TXT_EXPORT_BAD_WALL_ENTRY = N_("Väggen är element %i i listan, tryck någon tangent...");

// The element list: entries out of sight above and below the window.
inline constexpr Msgid TXT_LIST_MORE_ABOVE = N_("(%i element ovanför)");
inline constexpr Msgid TXT_LIST_MORE_BELOW = N_("(%i element nedanför)");

// The web page's AppVar download, when a value does not fit the file: the
// screen's message, and the page's status line with qxltool's reason.
inline constexpr Msgid TXT_APPVAR_REFUSED = N_("QXLEVEL.8xv kan ej skapas, tryck någon tangent...");
inline constexpr Msgid TXT_APPVAR_REFUSED_WHY = N_("QXLEVEL.8xv kan ej skapas: %s");
// The project download when saving it failed: its name, and the reason.
inline constexpr Msgid TXT_DOWNLOAD_NOT_SAVED = N_("%s är nedladdad men sparades inte: %s");

// Direct editing at the menu bar: pasting a kind the course holds only one
// of asks before it replaces the one there; %s names that kind.
inline constexpr Msgid TXT_PASTE_REPLACE = N_("Banan har redan %s. Vill du ersätta det? (J/N)");
// TRANSLATORS: what TXT_PASTE_REPLACE's %s names, with its article.
inline constexpr Msgid TXT_KIND_STARTPLATE = N_("en startplatta");
inline constexpr Msgid TXT_KIND_HOLE = N_("ett hål");
inline constexpr Msgid TXT_KIND_SLOPE = N_("en backe");
inline constexpr Msgid TXT_KIND_STARTSCREEN = N_("en startskärm");

// The help screen (F1).
inline constexpr Msgid TXT_HELP_TITLE = N_("Tangenter i qxledit");
inline constexpr Msgid TXT_HELP_TURN_PAGES = N_("PageDown/PageUp eller hjulet: nästa och föregående sida");

// The project's problems (F3), one line each, and the hint line of the menu
// bar.  "(varning)" marks what the export lets through.
inline constexpr Msgid TXT_PROBLEMS_HEADER = N_("Problem i projektet (%i)");
inline constexpr Msgid TXT_PROBLEMS_NONE = N_("Inga problem: projektet kan exporteras");
inline constexpr Msgid TXT_PROBLEMS_MORE_ABOVE = N_("(%i problem ovanför)");
inline constexpr Msgid TXT_PROBLEMS_MORE_BELOW = N_("(%i problem nedanför)");
inline constexpr Msgid TXT_PROBLEM_NO_STARTPLATE = N_("Bana %i: startplatta saknas");
inline constexpr Msgid TXT_PROBLEM_NO_HOLE = N_("Bana %i: hål saknas");
inline constexpr Msgid TXT_PROBLEM_BAD_WALL = N_("Bana %i, element %i: felaktig vägg, en ände i backen");
inline constexpr Msgid TXT_PROBLEM_TOO_MANY = N_("Bana %i: för många element (%i poster, högst %i)");
// TRANSLATORS: %s is the value; a byte holds -128..255.
inline constexpr Msgid TXT_PROBLEM_MISFIT_BYTE = N_("Bana %i, element %i: värdet %s ryms inte i en byte");
// TRANSLATORS: %s is the value; a word holds -32768..65535.
inline constexpr Msgid TXT_PROBLEM_MISFIT_WORD = N_("Bana %i, element %i: värdet %s ryms inte i ett ord");
inline constexpr Msgid TXT_PROBLEM_UNREADABLE = N_("Bana %i: exporttexten kan ej läsas (programfel)");
// TRANSLATORS: %s lists the course numbers, for example "6-18".
inline constexpr Msgid TXT_PROBLEM_MISSING_COURSES = N_("Banor saknas: %s");
// A course size the size question never gives (a foreign file); the course
// view shows it clipped.
inline constexpr Msgid TXT_PROBLEM_SIZE_BEYOND = N_("Bana %i: banstorlek utanför gränserna (varning)");
inline constexpr Msgid TXT_PROBLEM_OUTSIDE = N_("Bana %i, element %i: utanför banan (varning)");
inline constexpr Msgid TXT_PROBLEM_SCREEN_PAST = N_("Bana %i, element %i: startskärmen går utanför banan (varning)");
inline constexpr Msgid TXT_PROBLEM_PLATE_ON_WALL = N_("Bana %i, element %i: startplattan ligger på en vägg (varning)");
inline constexpr Msgid TXT_PROBLEM_HOLE_ON_WALL = N_("Bana %i, element %i: hålet ligger på en vägg (varning)");
// QXLEVEL against the calculator's free RAM: the bytes needed, then the most
// a calculator has free.
inline constexpr Msgid TXT_PROBLEM_APPVAR_RAM = N_("QXLEVEL är %i byte, räknaren har högst cirka %i byte ledigt RAM (varning)");
inline constexpr Msgid TXT_PROBLEM_PROGRAM_RAM =
    N_("ZQXLEVEL och QXLEVEL behöver %i byte RAM samtidigt, räknaren har högst cirka %i (varning)");
// What the import of an .8xv or .Z80 could only approximate.
inline constexpr Msgid TXT_PROBLEM_IMPORT_WALL = N_("Bana %i, element %i: väggen kunde bara närmas (varning)");
inline constexpr Msgid TXT_PROBLEM_IMPORT_SLOPE_WALL = N_("Bana %i, element %i: vägg runt backen blev vägg (varning)");
inline constexpr Msgid TXT_PROBLEM_IMPORT_RECORD = N_("Bana %i, element %i: exporten ger annan post (varning)");
// TRANSLATORS: the keys stay F1, F2 and F3; %i is the number of problems.
inline constexpr Msgid TXT_HINT_LINE = N_("F1 hjälp  F2 översikt  F3 problem (%i)");
// Under the export's refusals.
inline constexpr Msgid TXT_EXPORT_SEE_PROBLEMS = N_("F3 visar alla problem");

// The overview of all courses (F2, and menu 2).
inline constexpr Msgid TXT_MENU_OVERVIEW = N_("Översikt");
inline constexpr Msgid TXT_OVERVIEW_TITLE = N_("Översikt: alla banor");
inline constexpr Msgid TXT_OVERVIEW_OK = N_("OK");
// TRANSLATORS: the number of problems of one course, under its picture.
inline constexpr PluralMsgid TXT_OVERVIEW_PROBLEMS = NP_("%i problem", "%i problem");
inline constexpr Msgid TXT_OVERVIEW_MISSING = N_("saknas");
inline constexpr Msgid TXT_OVERVIEW_COURSE_PROBLEMS = N_("Problem på bana %i (%i)");
inline constexpr Msgid TXT_OVERVIEW_COURSE_MISSING = N_("Bana %i saknas");
inline constexpr Msgid TXT_OVERVIEW_NO_PROBLEMS = N_("Inga problem på banan");
inline constexpr Msgid TXT_OVERVIEW_REMOVE = N_("Ta bort bana %i? (J/N)");
inline constexpr Msgid TXT_OVERVIEW_LAST_COURSE = N_("Den enda banan kan ej tas bort, tryck någon tangent...");
inline constexpr Msgid TXT_OVERVIEW_FULL = N_("Alla 18 banor finns, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_TITLE = N_("Hämta bana från projekt:");
inline constexpr Msgid TXT_IMPORT_FROM = N_("Hämta bana från %s:");
inline constexpr Msgid TXT_IMPORT_NO_COURSE = N_("Banan finns inte i filen, tryck någon tangent...");
inline constexpr Msgid TXT_IMPORT_PICK = N_("Välj bana: piltangenterna, ENTER (ESC avbryt)");
// The overview's keys, listed below its prompt lines.
inline constexpr Msgid TXT_OVERVIEW_KEYS[] = {
    N_("Piltangenterna: välj bana"),
    N_("ENTER eller klick: gå till banan"),
    N_("Skift+vänster/höger: flytta banan"),
    N_("Dra med musen: flytta banan dit"),
    N_("Delete: ta bort banan"),
    N_("Ctrl+C, Ctrl+V: kopiera, klistra in"),
    N_("Ctrl+I: hämta bana från projekt"),
    N_("Ctrl+Z, Ctrl+Y: ångra, gör om"),
    N_("ESC: tillbaka"),
};
// The problem list's keys (F3).
inline constexpr Msgid TXT_PROBLEM_LIST_KEYS[] = {
    N_("Upp/ned eller hjulet: välj problem"),
    N_("ENTER eller klick: gå till elementet"),
    N_("ESC: tillbaka"),
};
inline constexpr Msgid TXT_MIRROR_SLOPE_KEPT = N_("Backen stiger alltid åt höger: bara dess plats speglades");
inline constexpr Msgid TXT_NOTHING_TO_UNDO = N_("Inget att ångra");
inline constexpr Msgid TXT_NOTHING_TO_REDO = N_("Inget att göra om");
// The large view (F4): its menu item and the zoom on its status line.
inline constexpr Msgid TXT_MENU_LARGE_VIEW = N_("Stor vy");
inline constexpr Msgid TXT_LARGE_ZOOM = N_("Förstoring %ix");
// A selected wall's length and angle as the export writes them.
inline constexpr Msgid TXT_LARGE_WALL_LINE = N_("längd: %lli  vinkel: %i°");

// The link cable to the calculator (menu 3's "Skicka till räknaren",
// "Hämta från räknaren" and "Kabelinställningar").
inline constexpr Msgid TXT_MENU_SEND = N_("Skicka till räknaren");
inline constexpr Msgid TXT_MENU_RECEIVE = N_("Hämta från räknaren");
inline constexpr Msgid TXT_MENU_CABLE = N_("Kabelinställningar");
// The cable settings' two short lists.
inline constexpr Msgid TXT_CABLE_WHICH = N_("Vilken kabel? (ESC avbryt)");
inline constexpr Msgid TXT_CALC_WHICH = N_("Vilken räknare? (ESC avbryt)");
inline constexpr Msgid TXT_CABLE_NAMES[] = {N_("SilverLink (USB)"), N_("DirectLink (USB, TI-84 Plus)"),
                                            N_("GrayLink (serial)")};
inline constexpr Msgid TXT_CALC_NAMES[] = {N_("TI-83 Plus"), N_("TI-84 Plus")};
inline constexpr Msgid TXT_CABLE_SAVED = N_("Kabelinställningarna sparade");
inline constexpr Msgid TXT_CABLE_NOT_SAVED = N_("Kabelinställningarna kan ej sparas; de gäller tills programmet avslutas");
// While the calculator is asked for its memory and variables.
inline constexpr Msgid TXT_LINK_ASKING = N_("Frågar räknaren... (ESC avbryt)");
// The progress line over the bar: bytes moved so far of all.
inline constexpr Msgid TXT_LINK_SENDING = N_("Skickar QXLEVEL: %i av %i byte (ESC avbryt)");
inline constexpr Msgid TXT_LINK_RECEIVING = N_("Hämtar QXLEVEL: %i av %i byte (ESC avbryt)");
inline constexpr Msgid TXT_LINK_REPLACE = N_("Räknaren har redan QXLEVEL. Ersätta den? (J/N)");
// %i the calculator's free RAM, then the size QXLEVEL needs, in bytes.
inline constexpr Msgid TXT_LINK_NO_ROOM = N_("Räknaren har %i byte ledigt, QXLEVEL behöver %i");
// The value line after a send: %i the variable's size in bytes.
inline constexpr Msgid TXT_LINK_SENT = N_("QXLEVEL skickad till räknaren (%i byte)");
inline constexpr Msgid TXT_RECEIVE_CONFIRM = N_("Vill du stänga aktuellt projekt och hämta från räknaren? (J/N)");
inline constexpr Msgid TXT_RECEIVE_UNSAVED = N_("Projektet är inte sparat. Vill du hämta från räknaren ändå? (J/N)");
// What a failed transfer says, one sentence per fault (export/link_failure.h,
// in its order); the link library's own words follow on the next lines.
inline constexpr Msgid TXT_LINK_FAILURES[] = {
    N_("Inget fel"),
    N_("Ingen länkkabel hittades (kabelinställningarna i meny 3)"),
    N_("Räknaren svarar inte: är den på och vid hemskärmen?"),
    N_("Överföringen bröts; räknaren kan ha en ofullständig QXLEVEL"),
    N_("Räknaren har inte minne nog för QXLEVEL"),
    N_("Räknaren tog inte emot variabeln"),
    N_("Åtkomst nekad till kabeln: udev-regeln 69-libticables2-8.rules eller gruppen plugdev (dialout för GrayLink) saknas"),
    N_("Räknaren har ingen QXLEVEL"),
    N_("Överföringen avbröts"),
    N_("Länken misslyckades"),
};

}  // namespace qxl
