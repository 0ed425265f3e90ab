// Files put in place in one step: written beside the old one, then renamed
// over it, so that a reader sees the old file or the new one and a failure
// leaves the old one as it was.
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
