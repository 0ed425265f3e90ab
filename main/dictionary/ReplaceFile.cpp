#include "main/dictionary/ReplaceFile.h"

#include <vector>

#include "frame/globals.h"

namespace vendral {

namespace {

// The XML library writes only to a path of its own: the document goes to
// the process's private T: first and is copied from there.
constexpr const char* kStagedXml = "T:Vendral-replace.xml";

bool CopyInto(const std::string& from, DosFile* to) {
  DosFile* in = IDOS->Open(from, MODE_OLDFILE);
  if (!in) return false;
  std::vector<char> buffer(64 * 1024);
  bool copied = true;
  while (copied) {
    const int32_t got = IDOS->Read(in, buffer.data(), static_cast<int32_t>(buffer.size()));
    if (got == 0) break;
    copied = got > 0 && IDOS->Write(to, buffer.data(), got) == got;
  }
  IDOS->Close(in);
  return copied;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, const std::function<bool(DosFile* file)>& write) {
  DosFile* file = IDOS->OpenReplacement(path);
  if (!file) return false;
  bool written = false;
  try {
    written = write(file);
  } catch (...) {
    written = false;
  }
  return IDOS->CloseReplacement(file, written);
}

bool ReplaceXmlFile(XmlServices* xml, XmlDocument* document, const std::string& path) {
  bool replaced = xml->XMLSaveFile(document, kStagedXml) == XMLERR_OK &&
                  ReplaceFileWith(path, [](DosFile* file) { return CopyInto(kStagedXml, file); });
  IDOS->DeleteFile(kStagedXml);
  return replaced;
}

}  // namespace vendral
