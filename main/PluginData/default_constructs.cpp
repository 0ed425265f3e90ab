#include "main/PluginData/default_constructs.h"

#include "frame/library.h"

namespace vendral {

namespace {

struct DefaultConstruct {
  const char* name;
  const char* text;
};

const DefaultConstruct kDefaults[] = {
    {"for(...)",
     "int a, b;\n"
     "for( a = 0; a < b; a++ )\n"
     "{\n"
     "  /* you can add code here that gets executed each loop */\n"
     "}\n"},
    {"switch(...)",
     "switch( CONDITION )\n"
     "{\n"
     "  case VALUE:\n"
     "    break;\n"
     "    \n"
     "  default:\n"
     "    break;\n"
     "}\n"},
    {"while(...)",
     "while( CONDITION == TRUE )\n"
     "{\n"
     "  /* you can add code here that gets executed while the condition above is true */\n"
     "}\n"},
    {"do(...)",
     "do\n"
     "{\n"
     "  /* you can add code here that gets executed while the condition below is true */\n"
     "}\n"
     "while( CONDITION == TRUE );\n"},
};

}  // namespace

void AddDefaultConstructs(LibraryBase* base, HostApp* app, PluginData* data) {
  for (const DefaultConstruct& construct : kDefaults) {
    Construct* made = base->lb_IHost->NewConstruct(app, construct.name, construct.text, 0, "", "");
    if (!made) continue;
    ListNode node;
    node.ln_Columns = {construct.name};
    node.ln_UserData = reinterpret_cast<uintptr_t>(made);
    data->pd_Constructs.push_back(std::move(node));
  }
}

}  // namespace vendral
