// Every text the editor shows, in UTF-8.  outtextxy turns them into code page
// 437 for the screen font.  Formats are printf formats.
#pragma once

namespace qxl {

// Start-up and course creation.
inline constexpr const char* TXT_GRAPHICS_ERROR = " Graphics System Error: %s\n";
inline constexpr const char* TXT_ASK_SIZE = "Ange banans storlek:";
inline constexpr const char* TXT_SIZE_X = "X: _      (%i..%i)";
inline constexpr const char* TXT_SIZE_Y = "Y: _      (%i..%i)";
inline constexpr const char* TXT_QUIT = "Vill du avsluta? (J/N)";

// Menu bar: the titles are separated by six blanks.
inline constexpr const char* TXT_MENU_BAR = "Nytt element      Inställningar/Ändra      Spara/Ladda";

// Element list.
inline constexpr const char* TXT_HEADER = "Banelement bana %i  (Förstoring: %ix)";
inline constexpr const char* TXT_HEADER_NO_ZOOM = "Banelement bana %i";
inline constexpr const char* TXT_LIST_BASE = "Banstorlek (x: %i, y: %i)";
inline constexpr const char* TXT_LIST_STARTPLATE = "Startplatta (%i°, x: %i, y: %i, sida 1: %i, sida 2: %i)";
inline constexpr const char* TXT_LIST_HOLE = "Hål (x: %i, y: %i)";
inline constexpr const char* TXT_LIST_WALL = "Vägg (%sx1: %i, y1: %i; %sx2: %i, y2 %i)";
inline constexpr const char* TXT_LIST_SLOPE_WALL = "Vägg i backe (%sx1: %i, y1: %i; %sx2: %i, y2 %i)";
inline constexpr const char* TXT_LIST_BAD_WALL = "Felaktig vägg (%sx1: %i, y1: %i; %sx2: %i, y2 %i)";
inline constexpr const char* TXT_LIST_ENDPOINT = "(Ändp.) ";
inline constexpr const char* TXT_LIST_SLOPE = "Backe (x: %i, y: %i, längd: %i, bredd: %i, höjd: %i)";
inline constexpr const char* TXT_LIST_STARTSCREEN = "Startskärm (x: %i, y: %i)";
inline constexpr const char* TXT_LIST_STARTSCREEN_ANGLE = "Startskärm (x: %i, y: %i)   Bollvinkel: %i°";
inline constexpr const char* TXT_LIST_FRICTION = "Friktion: %i.%i%%";
inline constexpr const char* TXT_LIST_BOUNCE = "Friktion studs: %i.%i%%";
inline constexpr const char* TXT_LIST_FRICTION_BOTH = "%s   %s";
// A record of a kind the editor does not know (only a foreign file holds one):
// its kind and all seven slots, so the user can see what it carries.
inline constexpr const char* TXT_LIST_UNKNOWN = "Okänt element %i (%i, %i, %i, %i, %i, %i, %i)";

// Placing commands.
inline constexpr const char* TXT_TITLE_STARTPLATE = "Startplattan";
inline constexpr const char* TXT_TITLE_HOLE = "Hål";
inline constexpr const char* TXT_TITLE_WALL = "Vägg";
inline constexpr const char* TXT_TITLE_SLOPE = "Backe";
inline constexpr const char* TXT_DIRECTION = "Riktning:  Piltangenterna, ENTER";
inline constexpr const char* TXT_PLACEMENT = "Placering:  Piltangenterna, ENTER";
inline constexpr const char* TXT_SIDE_1 = "Övre/högra sidan: +/-, ENTER";
inline constexpr const char* TXT_SIDE_2 = "Undre/vänstra sidan: +/-, ENTER";
inline constexpr const char* TXT_FIXPOINT = "Fixpunkt:  Piltangenterna, ENTER";
inline constexpr const char* TXT_LENGTH = "Längd:  +/-, ENTER";
inline constexpr const char* TXT_WIDTH = "Bredd:  +/-, ENTER";
inline constexpr const char* TXT_HEIGHT = "Höjd: +/-, ENTER";
inline constexpr const char* TXT_WALL_END_1 = "Koordinater (1):  Piltangenterna, ENTER";
inline constexpr const char* TXT_WALL_END_2 = "Koordinater (2):  Piltangenterna, ENTER";
inline constexpr const char* TXT_WALL_TOGGLE = "(Mellanslag: växla om ändpunkt)";

// Course settings and the course-size dialog.
inline constexpr const char* TXT_STARTSCREEN_POS = "Ställ in startskärm:  Piltangenterna, ENTER";
inline constexpr const char* TXT_FRICTION_TITLE = "Friktion (standard 97.0% bevarad energi):";
inline constexpr const char* TXT_BOUNCE_TITLE = "Bevarad energi vid studs (standard 85.0%):";
inline constexpr const char* TXT_ANGLE_TITLE = "Vinkel för boll (standard automatisk):";
inline constexpr const char* TXT_SETTINGS_HELP = "+/-, ENTER  (ESC: Använd standard)";
inline constexpr const char* TXT_PERCENT_VALUE = "%i.%i %%";
inline constexpr const char* TXT_ANGLE_VALUE = "%i°";
inline constexpr const char* TXT_WINDOW_SIZE = "Fönsterstorlek (X och Y):  Piltangenterna, ENTER";

// Project load and save.
inline constexpr const char* TXT_LOAD_CONFIRM = "Vill du stänga aktuellt projekt och ladda in sparat? (J/N)";
inline constexpr const char* TXT_OPEN = "Öppna:";
inline constexpr const char* TXT_NO_FILE = "Filen finns inte, tryck någon tangent...  (ESC avbryt)";
inline constexpr const char* TXT_BAD_VERSION = "Felaktig version, tryck någon tangent...";
inline constexpr const char* TXT_DAMAGED_FILE = "Filen är skadad, tryck någon tangent...";
inline constexpr const char* TXT_SAVE_AS = "Spara som:";
inline constexpr const char* TXT_OVERWRITE_ESC = "Filen finns redan, vill du skriva över? (J/N)  (ESC avbryt)";
inline constexpr const char* TXT_CANNOT_CREATE = "Filen kan ej skapas, tryck någon tangent...";
inline constexpr const char* TXT_SAVED = "Projektet sparat, tryck någon tangent...";

// Export.
inline constexpr const char* TXT_EXPORT_MISSING_COURSES = "Projektet kan ej exporteras, det saknas banor";
inline constexpr const char* TXT_EXPORT_BAD_WALL = "Projektet kan ej exporteras, felaktig vägg på bana %i";
inline constexpr const char* TXT_EXPORT_TOO_MANY = "Projektet kan ej exporteras, för många element på bana %i";
inline constexpr const char* TXT_PRESS_KEY = "tryck någon tangent...";
inline constexpr const char* TXT_EXPORT_SAVE_AS = "Exportera, spara som:";
inline constexpr const char* TXT_EXPORT_NAME = "ZQXLEVEL.Z80";
inline constexpr const char* TXT_OVERWRITE = "Filen finns redan, vill du skriva över? (J/N)";
inline constexpr const char* TXT_EXPORTED = "Projektet exporterat, tryck någon tangent...";
inline constexpr const char* TXT_EXPORT_MISSING = "Fel: %s saknas på bana %i, tryck någon tangent...";
inline constexpr const char* TXT_NAME_STARTPLATE = "Startplatta";
inline constexpr const char* TXT_NAME_HOLE = "Hål";

// The window title, the questions that guard unsaved work and the recovery
// of work an ended editor left.
inline constexpr const char* TXT_TITLE_UNNAMED = "namnlös";
inline constexpr const char* TXT_TITLE_SUFFIX = " – qxledit";
inline constexpr const char* TXT_TITLE_UNSAVED_MARK = "*";
inline constexpr const char* TXT_QUIT_UNSAVED = "Projektet är inte sparat. Vill du avsluta ändå? (J/N)";
inline constexpr const char* TXT_LOAD_UNSAVED = "Projektet är inte sparat. Vill du ladda ändå? (J/N)";
inline constexpr const char* TXT_RECOVER = "Det finns osparat arbete från %s. Vill du återställa det? (J/N)";
// strftime format of the time in TXT_RECOVER.
inline constexpr const char* TXT_RECOVER_TIME = "%Y-%m-%d %H:%M";
// Shown on the empty screen before course 1, so wider than the prompt area.
inline constexpr const char* TXT_RECOVER_DAMAGED = "Osparat arbete kan ej återställas, filen är skadad, tryck någon tangent...";
inline constexpr const char* TXT_RECOVER_KEPT = "Filen är sparad undan som %s";

// A project named on the command line that cannot be opened.
inline constexpr const char* TXT_START_NO_FILE = "Filen %s finns inte, tryck någon tangent...";
inline constexpr const char* TXT_START_CANNOT_READ = "Filen %s kan ej läsas, tryck någon tangent...";

// The file list of "Ladda projekt".
inline constexpr const char* TXT_FILE_LIST_HELP = "Piltangenterna: välj fil";

// Undo and redo, copying and choosing courses (menu 2).
inline constexpr const char* TXT_MENU_UNDO = "Ångra";
inline constexpr const char* TXT_MENU_REDO = "Gör om";
inline constexpr const char* TXT_MENU_COPY_COURSE = "Kopiera bana";
inline constexpr const char* TXT_MENU_GOTO_COURSE = "Gå till bana";
inline constexpr const char* TXT_COPY_OVERWRITE = "Bana %i finns redan, vill du skriva över? (J/N)";
inline constexpr const char* TXT_GOTO_TITLE = "Gå till bana:";
inline constexpr const char* TXT_GOTO_NUMBER = "Bana: _      (%i..%i)";
constexpr int GOTO_NUMBER_OFS = 6;  // where the digits of TXT_GOTO_NUMBER start

// The value line while a step runs: the point's position, the direction, or
// the length being set, named as the element list names it.
inline constexpr const char* TXT_VALUE_POINT = "x: %i  y: %i";
inline constexpr const char* TXT_VALUE_DIRECTION = "%i°";
inline constexpr const char* TXT_VALUE_SIDE_1 = "sida 1: %i";
inline constexpr const char* TXT_VALUE_SIDE_2 = "sida 2: %i";
inline constexpr const char* TXT_VALUE_LENGTH = "längd: %i";
inline constexpr const char* TXT_VALUE_WIDTH = "bredd: %i";
inline constexpr const char* TXT_VALUE_HEIGHT = "höjd: %i";
inline constexpr const char* TXT_VALUE_SIZE = "x: %i  y: %i";

// A number field refused on Enter: the range it takes, beside the field.
inline constexpr const char* TXT_NUMBER_RANGE = "Tillåtet: %i..%i";

// The export's invalid-wall refusal names the wall by its entry in the
// element list, on the line of the key prompt.
inline constexpr const char* TXT_EXPORT_BAD_WALL_ENTRY = "Väggen är element %i i listan, tryck någon tangent...";

// The element list: entries out of sight above and below the window.
inline constexpr const char* TXT_LIST_MORE_ABOVE = "(%i element ovanför)";
inline constexpr const char* TXT_LIST_MORE_BELOW = "(%i element nedanför)";

// The help screen (F1).
inline constexpr const char* TXT_HELP_TITLE = "Tangenter i qxledit";

}  // namespace qxl
