// Qt's own words (the OK button of message boxes, the standard window commands) in the language
// the game shows: Korean when the system's default language is, English otherwise, whatever the
// user's environment says, so that those words always match the game's built-in texts.
#pragma once

class SystemTranslations {
public:
    // Call once, after the application object exists and before any window is made.
    static void Install(int primaryLanguage);
};
