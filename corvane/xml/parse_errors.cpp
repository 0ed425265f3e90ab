#include "corvane/xml/parse_errors.h"

#include <algorithm>

#include "host/xml.h"

namespace corvane::xml {

// pugixml status         what is at the error offset          code
// ---------------------  -----------------------------------  -----------------------
// file_not_found,        (we read files ourselves)            XMLERR_OPEN
//   io_error
// out_of_memory                                               XMLERR_NO_MEMORY
// internal_error,                                             XMLERR_NOTXML
//   no_document_element
// end_element_mismatch   end of input                         XMLERR_EOF
//                        a close tag                          XMLERR_TAG_MISMATCH
// bad_attribute,         a quoted value that never closes,    XMLERR_STRING
//   bad_start_element    or one that swallowed a '<'
//                        end of input                         XMLERR_EOF
//                        '<' inside the tag                   XMLERR_NESTED
//                        bad_attribute, or '=' or a quote     XMLERR_BAD_ATTRIBUTE
//                          where a name should be
//                        anything else                        XMLERR_BAD_ELEMENT
// bad_end_element        end of input                         XMLERR_EOF
//                        '<' before the '>'                   XMLERR_UNTERMINATED
//                        anything else                        XMLERR_BAD_ELEMENT
// unrecognized_tag       end of input                         XMLERR_EOF
//                        anything else                        XMLERR_BAD_ELEMENT
// bad_pi on "<?xml"      the root has started                 XMLERR_EMBEDDED_DECL
//                        otherwise                            XMLERR_DECLARATION
// bad_pi, bad_comment,   no terminator up to the end:
//   bad_cdata,             offset at the end                  XMLERR_EOF
//   bad_doctype            offset earlier (at the start)      XMLERR_UNTERMINATED
//                        '<' inside a DOCTYPE                 XMLERR_UNTERMINATED
//                        anything else                        XMLERR_BAD_ELEMENT
// ok (checked by the       version other than "1.0"             XMLERR_VERSION
//   reader afterwards)     a declaration after the root         XMLERR_EMBEDDED_DECL
// The line is that of the error offset (for the reader's checks, of the
// declaration). XMLERR_OVERFLOW, XMLERR_NO_ELEMENT and XMLERR_NO_NAME are not
// produced: nothing here has a fixed-size buffer, and allocation failures are
// all XMLERR_NO_MEMORY.
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// pugixml puts a terminator over the last byte, so errors there, and errors
// followed by nothing but white space, mean the input ran out.
bool AtEnd(std::string_view source, size_t offset) {
  if (offset + 1 >= source.size()) return true;
  return std::all_of(source.begin() + static_cast<ptrdiff_t>(offset), source.end(), IsSpace);
}

char CharAt(std::string_view source, size_t offset) {
  return offset < source.size() ? source[offset] : '\0';
}

// An attribute value whose quote never closes: pugixml reports either the
// start of the value, when no closing quote follows at all, or the byte after
// a quote that closed too late, having swallowed the next tag.
bool RunawayQuote(std::string_view source, size_t offset) {
  if (offset == 0 || offset > source.size() || !IsQuote(source[offset - 1])) return false;
  const char quote = source[offset - 1];
  size_t before = offset - 1;
  while (before > 0 && IsSpace(source[before - 1])) --before;
  const bool opens = before > 0 && source[before - 1] == '=';
  if (opens && source.find(quote, offset) == std::string_view::npos) return true;
  const size_t open = offset >= 2 ? source.rfind(quote, offset - 2) : std::string_view::npos;
  return open != std::string_view::npos &&
         source.substr(open, offset - open).find('<') != std::string_view::npos;
}

int32_t TagError(pugi::xml_parse_status status, std::string_view source, size_t offset) {
  if (RunawayQuote(source, offset)) return XMLERR_STRING;
  if (AtEnd(source, offset)) return XMLERR_EOF;
  const char c = CharAt(source, offset);
  if (c == '<') return XMLERR_NESTED;
  if (status == pugi::status_bad_attribute || c == '=' || IsQuote(c)) return XMLERR_BAD_ATTRIBUTE;
  return XMLERR_BAD_ELEMENT;
}

// Start of the processing instruction pugixml stopped in, if it is "<?xml".
bool InDeclaration(std::string_view source, size_t offset) {
  const size_t start = source.rfind("<?", std::min(offset, source.size()));
  if (start == std::string_view::npos) return false;
  const std::string_view target = source.substr(start + 2);
  return target.starts_with("xml") &&
         (target.size() == 3 || IsSpace(target[3]) || target[3] == '?');
}

std::string_view Terminator(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_bad_comment:
      return "-->";
    case pugi::status_bad_cdata:
      return "]]>";
    case pugi::status_bad_doctype:
      return ">";
    default:
      return "?>";
  }
}

int32_t SectionError(pugi::xml_parse_status status, std::string_view source, size_t offset) {
  if (source.find(Terminator(status), std::min(offset, source.size())) == std::string_view::npos) {
    return AtEnd(source, offset) ? XMLERR_EOF : XMLERR_UNTERMINATED;
  }
  if (status == pugi::status_bad_doctype && CharAt(source, offset) == '<') {
    return XMLERR_UNTERMINATED;
  }
  return XMLERR_BAD_ELEMENT;
}

int32_t ErrorCode(const pugi::xml_parse_result& result, std::string_view source, size_t offset,
                  bool rootStarted) {
  switch (result.status) {
    case pugi::status_ok:
      return XMLERR_OK;
    case pugi::status_file_not_found:
    case pugi::status_io_error:
      return XMLERR_OPEN;
    case pugi::status_out_of_memory:
      return XMLERR_NO_MEMORY;
    case pugi::status_end_element_mismatch:
      return AtEnd(source, offset) ? XMLERR_EOF : XMLERR_TAG_MISMATCH;
    case pugi::status_bad_attribute:
    case pugi::status_bad_start_element:
      return TagError(result.status, source, offset);
    case pugi::status_bad_end_element:
      if (AtEnd(source, offset)) return XMLERR_EOF;
      return CharAt(source, offset) == '<' ? XMLERR_UNTERMINATED : XMLERR_BAD_ELEMENT;
    case pugi::status_unrecognized_tag:
      return AtEnd(source, offset) ? XMLERR_EOF : XMLERR_BAD_ELEMENT;
    case pugi::status_bad_pi:
      if (InDeclaration(source, offset)) {
        return rootStarted ? XMLERR_EMBEDDED_DECL : XMLERR_DECLARATION;
      }
      return SectionError(result.status, source, offset);
    case pugi::status_bad_comment:
    case pugi::status_bad_cdata:
    case pugi::status_bad_doctype:
      return SectionError(result.status, source, offset);
    default:
      return XMLERR_NOTXML;
  }
}

}  // namespace

ParseFailure MapParseFailure(const pugi::xml_parse_result& result, std::string_view source,
                             bool rootStarted) {
  const size_t offset = result.offset < 0 ? 0 : static_cast<size_t>(result.offset);
  return {ErrorCode(result, source, offset, rootStarted), LineAt(source, offset)};
}

int32_t LineAt(std::string_view source, size_t offset) {
  const std::string_view before = source.substr(0, std::min(offset, source.size()));
  return static_cast<int32_t>(std::count(before.begin(), before.end(), '\n')) + 1;
}

}  // namespace corvane::xml
