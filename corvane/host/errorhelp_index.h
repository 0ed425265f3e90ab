// The error-help list compiled for matching: every pattern of every entry
// tried on a line in one pass over it. Plain texts go into one automaton per
// compiler kind and case rule (Aho-Corasick), whole-line texts into tables,
// wildcards are compiled once; the first entry in file order still wins.
#pragma once

#include <memory>

#include "host/errorhelp.h"

namespace corvane {

// The compiled form of list as it is now. A wildcard that does not compile
// is left out, as the matching in turn would skip it.
std::shared_ptr<const CompiledErrorHelp> CompileErrorHelp(const ErrorHelpList& list);

}  // namespace corvane
