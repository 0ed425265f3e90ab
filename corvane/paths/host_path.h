// Where AmigaDOS paths land on this machine: the assign table and each
// thread's current directory.
#pragma once

#include <string>
#include <vector>

namespace corvane::dos {

// Assigns are process-wide; names are given without the colon and compared
// without regard to case. An empty list removes the assign. Relative
// directories are taken from the calling thread's current directory.
void SetAssign(const std::string& name, const std::vector<std::string>& hostDirs);
std::vector<std::string> GetAssign(const std::string& name);
void ClearAssigns();

// The calling thread's current directory as a host path. New threads made
// through the dos layer start in their creator's. Until a thread sets one
// (or after it sets "") it is the process's working directory, and
// CurrentHostDirIsSet() is false.
void SetCurrentHostDir(const std::string& hostDir);
std::string CurrentHostDir();
bool CurrentHostDirIsSet();

// "Work:src/x.c" is "/Work/src/x.c" unless Work is an assign; a relative
// path is taken from the thread's current directory; each leading '/' goes
// up one level, as does "//" inside a path. ":x" is x in the top directory
// of the current directory ("/home" for "/home/me/src"), matching the
// volume form below. Names are matched against existing entries without
// regard to (ASCII) case; a tail that does not exist stays as written. With
// a multi-directory assign the first directory holding the object wins,
// else the first directory. "." and ".." mean what they do on the host.
std::string ToHostPath(const std::string& amigaPath);

// The other way, always in volume form: "/a/b/c" is "a:b/c", "/a" is "a:",
// "/" is ":". A relative host path stays relative ("../x" is "/x").
std::string ToAmigaDosPath(const std::string& hostPath);
// As ToAmigaDosPath, but a path inside an assign's directory is given
// through the assign ("SDK:include/x.h"); the most specific directory wins.
std::string ToAmigaDosPathPreferAssign(const std::string& hostPath);

}  // namespace corvane::dos
