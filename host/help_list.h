// The records behind the help-as-you-type list: what each entry stands for
// and its label, a row of text parts in the screen's pens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// hi_Kind
constexpr int32_t HIK_SYSSTRUCTURE = 1;
constexpr int32_t HIK_USERSTRUCTURE = 2;
constexpr int32_t HIK_USERUNION = 3;
constexpr int32_t HIK_SYSFUNCTION = 4;
constexpr int32_t HIK_USERFUNCTION = 5;
constexpr int32_t HIK_SYSDEFINE = 6;
constexpr int32_t HIK_SYSENUMVALUE = 7;
constexpr int32_t HIK_USERDEFINE = 8;
constexpr int32_t HIK_USERENUMVALUE = 9;
constexpr int32_t HIK_INTERFACE = 10;
constexpr int32_t HIK_MEMBER = 11;
constexpr int32_t HIK_USERTYPEDEF = 12;
constexpr int32_t HIK_CLASS = 13;

// Label pens: the text around the name, the name (and a marked argument).
constexpr int32_t LABEL_TEXTPEN = 1;
constexpr int32_t LABEL_HIGHLIGHTPEN = 2;

struct LabelPart {
  std::string lp_Text;
  int32_t lp_Pen = LABEL_TEXTPEN;
};

// A label image as the host made it from its parts.
struct LabelImage {
  std::vector<LabelPart> li_Parts;
};

// The user value of a help-list node; owned by the list and freed by the
// plug-in's ClearHelpList.
struct HelpItem {
  int32_t hi_Kind = 0;
  std::string hi_File;  // the definition's file
  int32_t hi_Line = 0;
  std::string hi_Name;             // what choosing the entry inserts
  const void* hi_Entry = nullptr;  // the LexNode or Function shown; not owned
  LabelImage* hi_Label = nullptr;  // made by the host, given back to it
  std::string hi_Text;
  int32_t hi_Score = 0;  // order within the category: closer matches smaller
};
