// A function's prototype as the Quick-Link list shows it.
#pragma once

#include <cstddef>
#include <string>

class HostServices;

namespace vendral {

// In place: cut after the parameter list, drop what precedes the first
// letter, remove comments (and a stray "*/" with the stars before it), and
// collapse white space.
void CleanPrototype(HostServices* host, std::string& text);

// Newlines and tabs become blanks, runs of blanks one blank; answers the
// new length.
size_t CollapseSpaces(std::string& text);

}  // namespace vendral
