// Host operations on texts. Texts are Latin-1; case is compared the Latin-1 way.
#pragma once

#include <cstdint>
#include <string>

class TextServices {
 public:
  virtual ~TextServices() = default;
  // The first place where needle occurs in haystack, case ignored; none when nowhere.
  virtual const char* StrIStr(const char* haystack, const char* needle) = 0;

  // Positions in a NUL-terminated text. White space is blank, tab, newline,
  // carriage return, form feed and vertical tab; lines are counted at newlines.

  // The first character at or after pos that is not white (the NUL at the
  // end); the newlines passed are added to *line when line is given.
  virtual const char* SkipWhite(const char* pos, int32_t* line) = 0;
  // As SkipWhite, but none when only white space is left.
  virtual const char* SkipWhiteOrNull(const char* pos, int32_t* line) = 0;
  // The last character at or before pos, not before start, that is not white;
  // the newlines passed are taken off *line. None when there is none.
  virtual const char* SkipWhiteBack(const char* start, const char* pos, int32_t* line) = 0;
  // The partner of the bracket at pos: searched backward (not before start)
  // for ')', ']' and '}', forward for '(', '[' and '{'; brackets of the same
  // kind nest. The newlines passed are added to (forward) or taken off
  // (backward) *line. None without a partner, and *line is left alone.
  virtual const char* FindMatchingBracket(const char* start, const char* pos, int32_t* line) = 0;
  // How often ch occurs in the first n characters of text (in all of it for n 0).
  virtual int32_t CountChar(const char* text, char ch, int32_t n) = 0;
  // Every from becomes to; a NUL for to cuts the text at the first from.
  virtual void ReplaceChars(std::string& text, char from, char to) = 0;
  // Removes the trailing characters below 0x21.
  virtual void StripTrailing(std::string& text) = 0;
  // dst becomes src up to the first ch or the end, at most size - 1
  // characters; answers how many were copied.
  virtual int32_t CopyUntilChar(const char* src, std::string& dst, char ch, int32_t size) = 0;
  // Removes the character at pos of a buffer of size bytes.
  virtual void DeleteChar(std::string& text, int32_t size, int32_t pos) = 0;
  // Inserts str at pos; the text keeps at most size - 1 characters.
  virtual void InsertString(std::string& text, int32_t size, const char* str, int32_t pos) = 0;
  // A copy of the identifier (letters, digits, underscores) that begins at
  // pos; empty for none.
  virtual std::string GetWordAt(const char* pos) = 0;
  // dst becomes the identifier that begins at pos, at most size - 1
  // characters; answers its length.
  virtual int32_t CopyWord(const char* pos, std::string& dst, int32_t size) = 0;
  // The end of the word that begins at pos: the first white space or NUL
  // at or after it.
  virtual const char* FindWordEnd(const char* pos) = 0;
};
