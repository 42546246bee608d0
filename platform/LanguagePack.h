// The language pack's one table: its section, its file name and its 18 keys, with the row and
// caption each key has in the editor's form. The game reads the keys in the table's order; the
// editor makes its rows from the table in a loop.
#pragma once

inline constexpr char16_t kLanguagePackSection[] = u"ZenriDravel";
inline constexpr char kLanguagePackFileName[] = "ZenriDravel.ini";

struct LanguagePackKey {
    const char16_t* key;  // u"DRAVEL", ...
    int editorRow;        // row of the editor's form (edit box 1201 + row, caption 1101 + row)
    const char16_t* editorCaption;  // the caption of that row in the editor, e.g. u"Zenri Dravel"
};

// In the order the game reads them: DRAVEL, START, CANCEL, WITHDRAW, COMPUTERFIRST, TIMELIMIT,
// WINTIMELIMIT, LOSETIMELIMIT, PLAYER1, PLAYER2, ERROR, WIN, LOSE, DRAW, PASS, WAIT, NOPLACE, IQ.
// The captions are the game's English texts with "#" where the game puts a number.
inline constexpr LanguagePackKey kLanguagePackKeys[18] = {
    {u"DRAVEL", 0, u"Zenri Dravel"},
    {u"START", 1, u"Start"},
    {u"CANCEL", 2, u"Cancel"},
    {u"WITHDRAW", 3, u"Withdraw"},
    {u"COMPUTERFIRST", 9, u"Computer First"},
    {u"TIMELIMIT", 5, u"Time Limit"},
    {u"WINTIMELIMIT", 13, u"You beat your opponent due to time over!"},
    {u"LOSETIMELIMIT", 14, u"You were beaten by your opponent due to time over!"},
    {u"PLAYER1", 7, u"Computer"},
    {u"PLAYER2", 8, u"Me"},
    {u"ERROR", 6, u"Error"},
    {u"WIN", 10, u"You beat your opponent at the score of # : #!"},
    {u"LOSE", 11, u"You were beaten by your opponent at the score of # : #!"},
    {u"DRAW", 12, u"You drew with your opponent at the score of # : #!"},
    {u"PASS", 15, u"Put your stone once again!"},
    {u"WAIT", 16, u"Wait!"},
    {u"NOPLACE", 17, u"The game is over since both sides have no place to put their stone!"},
    {u"IQ", 4, u"Level"},
};
