// Fuzz target: any bytes as an interface description file, read with a
// syntax block and a library autodoc at hand; and the same bytes as an
// autodoc, searched for a method's help.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "main/dictionary/Autodoc.h"
#include "main/dictionary/InterfaceParser.h"
#include "testsupport/fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testsupport::FuzzHost fuzz;
  static const bool autodoc = [] {
    fuzz.Write("sdk/Documentation/AutoDocs/dos.doc",
               "TOC\n\fdos.library/Open\n\n   SYNOPSIS\n\tBPTR Open( STRPTR name );\n\n"
               "   FUNCTION\n\tOpens.\n\fdos.library/Close\n   SYNOPSIS Close(f)\n");
    return true;
  }();
  (void)autodoc;
  PluginInterface* main = fuzz.main();
  HostApp* app = fuzz.app();
  corvane::HostLibrary& host = fuzz.host().host();
  XmlServices& xml = fuzz.host().xml();

  const std::string path = fuzz.Write("sdk/include/interfaces/fuzz.xml", data, size);
  LexDictionary* dictionary = host.AllocDictionary(app, "Vendral.lex");
  // A structure for interface globals to copy.
  LexNode* structure = main->AllocLexNode(main, app);
  structure->lx_Type = LXT_STRUCTURE;
  structure->lx_Target = "DOSIFace";
  main->AddLexNode(main, dictionary, structure);
  XmlDocument* syntax = xml.XMLNewDocument();
  XmlElement* block = xml.XMLNewElement("block");
  xml.XMLAddChild(syntax, block);
  NodeList issues;
  vendral::ParseInterfaceFile(main, app, nullptr, dictionary, issues, path, block);
  xml.XMLFreeDocument(syntax);
  main->FreeDictionary(main, app, nullptr, dictionary);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* method : {"Open", "O", "Close"}) vendral::GetAutodocHelp(text, method);
  host.requesters().ClearShown();
  return 0;
}
