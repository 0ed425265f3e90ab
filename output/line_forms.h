// The shapes of build output lines that say more than their words: gcc's
// echo of the source under a message, lines that continue a message, the
// kind gcc names in a diagnostic, and the lines of make and the linker.
#pragma once

#include <cstddef>

namespace vendral {

// gcc's echo of the user's source under a diagnostic and the lines drawn
// below it: "   21 | x = 1;", "      |   ^~~", "  +++ |+#include <x.h>".
// Their text is the user's, never a message of its own.
bool IsSourceEcho(const char* line);

// A line that goes on with the message before it: it begins with a blank
// (a tab is no blank here) or is a source echo.
bool IsContinuation(const char* line);

// The kind a diagnostic names after its place: "a.c:3:5: warning: ...",
// "gcc: error: ...", "/usr/bin/ld: warning: ...".
enum class DiagnosticKind { kNone, kError, kWarning, kNote };
DiagnosticKind KindOf(const char* line);

// gcc's lines that only say where the diagnostics after them are: "a.c: In
// function 'f':", "In file included from a.c:3:" and the "from" lines
// under it, "a.cpp:9:5:   required from here". Their words are names from
// the source.
bool IsContextLine(const char* line);

// The include chain gcc shows before a message in a header: "In file
// included from a.c:3," and the "                 from b.h:2:" lines. A
// note after it still belongs to the message before the chain.
bool IsIncludeChain(const char* line);

// A line of make itself: "make: ...", "make[2]: ...", or a place in a
// Makefile followed by "*** ".
bool IsMakeLine(const char* line);

// A line that begins with make's own name: "make: ...", "make[2]: ...".
bool IsMakeProgramLine(const char* line);

// One of make's failures: a make line with "*** " (but not make waiting
// for the jobs still running, nor its news of the user's break), or make
// not finding or running a file.
bool IsMakeFailure(const char* line);

// The place make names in a failure, "file:12: *** ..." or "*** [file:12:
// target] Error 1": where the file's name begins in the line, its length,
// and the line number; false when the line names no place.
bool MakeFailurePlace(const char* line, size_t* fileStart, size_t* fileLength, long* lineNo);

// A command line as make shows it before running it: a compiler, linker or
// archiver and its arguments.
bool IsCommandLine(const char* line);

// The length of a linker's name and the ": " after it at the start of the
// line ("/usr/bin/ld: ", "ppc-amigaos-ld: ", "collect2: "); 0 for none.
size_t LinkerPrefixLength(const char* line);

// A line of the linker: after a linker's name, a reference into a
// section ("a.c:(.text+0x5):"), or ld's undefined and multiple definitions.
bool IsLinkerMessage(const char* line);

// The linker's summary after its messages ("collect2: error: ld returned 1
// exit status"), which is about the messages before it.
bool IsLinkerSummary(const char* line);

// A place in a section, as ld writes for code without line information:
// "(.text+0x1c)" after a file name.
bool HasSectionPlace(const char* line);

}  // namespace vendral
