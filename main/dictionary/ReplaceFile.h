// Files put in place in one step through the system's whole-file saves: a
// reader sees the old file or the new one, saves of one file take turns,
// and a failure leaves the old file as it was.
#pragma once

#include <functional>
#include <string>

#include "host/dos.h"
#include "host/xml.h"

namespace vendral {

// write fills the new file and answers whether all of it was written.
bool ReplaceFileWith(const std::string& path, const std::function<bool(DosFile* file)>& write);
// A whole XML document, written through the XML library.
bool ReplaceXmlFile(XmlServices* xml, XmlDocument* document, const std::string& path);

}  // namespace vendral
