#include "main/dictionary/ReplaceFile.h"

#include "frame/globals.h"

namespace vendral {

namespace {

std::string BesidePath(const std::string& path) {
  return path + ".new";
}

// The new file takes the old one's place; when it cannot, it goes.
bool PutInPlace(bool written, const std::string& fresh, const std::string& path) {
  written = written && IDOS->ReplaceFile(fresh, path);
  if (!written) IDOS->DeleteFile(fresh);
  return written;
}

}  // namespace

bool ReplaceFileWith(const std::string& path, const std::function<bool(DosFile* file)>& write) {
  const std::string fresh = BesidePath(path);
  DosFile* file = IDOS->Open(fresh, MODE_NEWFILE);
  if (!file) return false;
  bool written = false;
  try {
    written = write(file);
  } catch (...) {
    written = false;
  }
  written = IDOS->Flush(file) && written;
  written = IDOS->Close(file) && written;
  return PutInPlace(written, fresh, path);
}

bool ReplaceXmlFile(XmlServices* xml, XmlDocument* document, const std::string& path) {
  const std::string fresh = BesidePath(path);
  return PutInPlace(xml->XMLSaveFile(document, fresh) == XMLERR_OK, fresh, path);
}

}  // namespace vendral
