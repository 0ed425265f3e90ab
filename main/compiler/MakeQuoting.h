// Names as make, the shell and the AmigaDOS command line read them. Every
// file, target and directory name the generator writes reaches make as one
// literal word and, in a recipe, the shell as one literal argument; what
// make has no way to say is found before anything is written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vendral {

// The first character make cannot take in a file or target name, or none.
// Control characters (a newline, a tab) cannot stand in a Makefile line;
// ';', '=' and '|' end or change a rule line whatever is done to them; a
// '%' makes a rule a pattern rule and a backslash an escape.
std::optional<char> UnwritableInMake(std::string_view name);

// The character as a message names it: "a newline", "a tab", "';'".
std::string DescribeCharacter(char c);

// The name with its control characters shown as \n, \t, \xNN, for one
// line of output.
std::string VisibleName(std::string_view name);

// A word of a target or prerequisite list (or of an include line): '$'
// doubled, blanks, '#', ':' and the wildcard characters '*', '?', '['
// behind a backslash. The name must be writable (see UnwritableInMake).
std::string MakeWord(std::string_view name);

// One argument for sh: unchanged when it holds only characters sh leaves
// alone, otherwise in single quotes (a quote inside as '\''). A relative
// name that begins with '-' gets "./" in front, so that no command takes
// it for a switch.
std::string ShellWord(std::string_view name);

// A shell word in a recipe line: ShellWord with '$' doubled for make.
std::string RecipeWord(std::string_view name);

// Text for a recipe that is kept in a variable assignment first: '$'
// doubled and '#' behind a backslash, so that neither make's expansion nor
// its comments touch it.
std::string AssignedText(std::string_view text);

// The argument of "echo" for a message in a recipe: in double quotes when
// nothing in it means anything to sh there, otherwise in single quotes;
// '$' doubled for make.
std::string EchoArgument(std::string_view message);

// The same in every form: MakeWord, ShellWord and RecipeWord leave it as
// it is.
bool IsPlainWord(std::string_view name);

// A make variable name from a target's name: letters, digits, '_', '.'
// and '-' stay, every other character becomes '_' ("my prog" gives
// "my_prog").
std::string VariableNameFrom(std::string_view name);

// A target name that begins with '$' names Makefile variables: every '$'
// in it starts a reference $(NAME) or ${NAME} of a plain variable name, and
// the text around the references is writable. Functions ($(shell ...)) are
// not variables.
bool IsVariableReferenceName(std::string_view name);

// An argument of an AmigaDOS command line in double quotes, '*' escaping
// a quote ("*\""), a newline ("*N"), an escape ("*E") and itself.
std::string AmigaDosQuoted(std::string_view text);
// The same, but only when the argument would not stay one word otherwise.
std::string AmigaDosArgument(std::string_view text);

}  // namespace vendral
