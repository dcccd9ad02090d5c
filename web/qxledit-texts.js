// The page's own texts in both languages, and the choice of language: the
// one kept in the browser's storage, else the first of the browser's
// languages the page has, else English.  The editor's screen texts come from
// its catalogs (po/); these are only the page's.
"use strict";

const PAGE_TEXTS = {
  sv: {
    open: "Öppna .QXL från datorn…",
    downloadProject: "Ladda ner projektet (.QXL)",
    downloadZ80: "Ladda ner ZQXLEVEL.Z80",
    download8xv: "Ladda ner QXLEVEL.8xv",
    language: "Språk: ",
    actualSize: "Naturlig storlek (1:1) när fönstret är för litet",
    replace: "Ersätt",
    cancel: "Avbryt",
    starting: "Startar…",
    storageUnreadable: "Webbläsarens lagring kunde inte läsas: {error}",
    storageUnwritable: "Kunde inte spara i webbläsarens lagring: {error}",
    storageFull: "Webbläsarens lagring är full: {name} sparades inte. Ladda ner projektet för att behålla det.",
    unsavedWork: "det osparade arbetet",
    quotaReason: "lagringen är full",
    storageUse: "Lagring: {used} använt, {free} ledigt",
    otherTab: "Projektet är öppet i en annan flik",
    startFailed: "Redigeraren kunde inte starta: {error}",
    waits: "Väntar tills redigeraren är tillbaka vid menyraden…",
    ended: "Redigeraren har avslutats. Ladda om sidan för att börja igen.",
    downloaded: "{name} är nedladdad.",
    downloadedNotStored: "{name} är nedladdad men inte sparad i webbläsaren: {reason}.",
    opened: "{file} är öppnad som {name} och sparad i webbläsaren.",
    openedSameName: "{name} är öppnad och sparad i webbläsaren.",
    notOpened: "{file} öppnades inte.",
    openedImport: "{file} är öppnad som ett namnlöst projekt; spara det under ett namn för att behålla det.",
    replaceQuestion: "Det finns redan ett projekt {name} i webbläsaren. Ersätta det med {file}?",
    kept: "{file} öppnades inte: {name} i webbläsaren är kvar som det var.",
    notProject: "Bara .QXL-, .8xv- och .Z80-filer kan öppnas här, inte {file}.",
    unreadableUpload: "{file} kunde inte läsas: {error}",
    tooLarge: "{file} öppnades inte: filen är {size}, ett projekt är högst {bound}.",
    aboutEditor: "qxledit ritar banor till minigolfspelet för räknaren TI-83 Plus. Allt görs med tangentbordet och musen i rutan till vänster; F1 visar tangenterna.",
    aboutDownloads: "Tre nedladdningar: projektet (NAMN.QXL) för att arbeta vidare, ZQXLEVEL.Z80 (banorna som assemblerkälla) och QXLEVEL.8xv, som skickas till räknaren. En webbläsare når ingen länkkabel: skicka QXLEVEL.8xv med TiLP eller TI Connect (skrivbordsprogrammet qxledit skickar själv).",
    aboutStorage: "Projekten sparas i den här webbläsaren (IndexedDB) och finns kvar nästa gång, också utan nätverk. Flera flikar kan vara öppna samtidigt; osparat arbete erbjuds först när dess flik är stängd. Ladda ner projekten för att ha dem på datorn.",
    aboutOpening: "Öppna ett projekt med knappen ovan eller genom att släppa en .QXL-fil på sidan; QXLEVEL.8xv och ZQXLEVEL.Z80 öppnas som namnlösa projekt.",
  },
  en: {
    open: "Open a .QXL from the computer…",
    downloadProject: "Download the project (.QXL)",
    downloadZ80: "Download ZQXLEVEL.Z80",
    download8xv: "Download QXLEVEL.8xv",
    language: "Language: ",
    actualSize: "Actual size (1:1) when the window is too small",
    replace: "Replace",
    cancel: "Cancel",
    starting: "Starting…",
    storageUnreadable: "The browser's storage could not be read: {error}",
    storageUnwritable: "Could not save to the browser's storage: {error}",
    storageFull: "The browser's storage is full: {name} was not saved. Download the project to keep it.",
    unsavedWork: "the unsaved work",
    quotaReason: "the storage is full",
    storageUse: "Storage: {used} used, {free} free",
    otherTab: "The project is open in another tab",
    startFailed: "The editor could not start: {error}",
    waits: "Waiting until the editor is back at its menu bar…",
    ended: "The editor has ended. Reload the page to start again.",
    downloaded: "{name} is downloaded.",
    downloadedNotStored: "{name} is downloaded but not saved in the browser: {reason}.",
    opened: "{file} is open as {name} and kept in the browser.",
    openedSameName: "{name} is open and kept in the browser.",
    notOpened: "{file} was not opened.",
    openedImport: "{file} is open as an untitled project; save it under a name to keep it.",
    replaceQuestion: "The browser already holds a project {name}. Replace it with {file}?",
    kept: "{file} was not opened: {name} in the browser stays as it was.",
    notProject: "Only .QXL, .8xv and .Z80 files can be opened here, not {file}.",
    unreadableUpload: "{file} could not be read: {error}",
    tooLarge: "{file} was not opened: the file is {size}, a project is at most {bound}.",
    aboutEditor: "qxledit draws courses for the minigolf game of the TI-83 Plus calculator. Everything is done with the keyboard and the mouse in the picture on the left; F1 shows the keys.",
    aboutDownloads: "Three downloads: the project (NAME.QXL) to work on later, ZQXLEVEL.Z80 (the courses as an assembler source) and QXLEVEL.8xv, which goes to the calculator. A browser cannot reach a link cable: send QXLEVEL.8xv with TiLP or TI Connect (the desktop program qxledit sends it itself).",
    aboutStorage: "Projects are kept in this browser (IndexedDB) and are there next time, also without a network. Several tabs may be open at once; unsaved work is offered only once its tab is closed. Download the projects to have them on the computer.",
    aboutOpening: "Open a project with the button above or by dropping a .QXL file on the page; QXLEVEL.8xv and ZQXLEVEL.Z80 open as untitled projects.",
  },
};

// Where the page keeps the user's choices in the browser's storage.
const LANGUAGE_KEY = "qxledit.language";
const SCALING_KEY = "qxledit.scaling";

// The language the page starts in: "sv" or "en".
function startLanguage() {
  let kept = null;
  try {
    kept = localStorage.getItem(LANGUAGE_KEY);
  } catch (e) {
    kept = null;  // storage refused (a private window may): the browser's languages decide
  }
  if (kept in PAGE_TEXTS) return kept;
  for (const tag of navigator.languages || [navigator.language || ""]) {
    const primary = String(tag).toLowerCase().split("-")[0];
    if (primary in PAGE_TEXTS) return primary;
  }
  return "en";
}

// The text `key` in `language` with each {name} replaced by args.name.
function pageText(language, key, args = {}) {
  const text = PAGE_TEXTS[language][key] ?? PAGE_TEXTS.en[key] ?? key;
  return text.replace(/\{(\w+)\}/g, (m, name) => (name in args ? String(args[name]) : m));
}
