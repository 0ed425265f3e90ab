// Host operations on texts. Texts are Latin-1; case is compared the Latin-1 way.
#pragma once

class TextServices {
 public:
  virtual ~TextServices() = default;
  // The first place where needle occurs in haystack, case ignored; none when nowhere.
  virtual const char* StrIStr(const char* haystack, const char* needle) = 0;
};
