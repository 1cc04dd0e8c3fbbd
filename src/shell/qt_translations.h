#pragma once

// Installs Qt's own Brazilian Portuguese translations, so the toolkit's
// dialogs (files, folders, printing, message boxes) speak Portuguese, and
// makes Brazilian Portuguese the default locale. False when the translations
// are not installed (Debian package qt6-translations-l10n).
bool installQtPortuguese();
