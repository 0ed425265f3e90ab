<?xml version="1.0" encoding="iso-8859-1"?>
<!DOCTYPE errorhelp>
<!--
  Help texts for build messages, shown beside the build output and attached
  to the messages of a build when "report errors" is on.

  Each <error> entry applies to one compiler (compiler="gcc" or "vbcc") and
  holds one or more <match> patterns and one <help> text. Entries are tried
  in this order and the first entry with a matching pattern wins, so keep
  specific messages above general ones and frequent ones near the top.

  <match kind="substring">  the text occurs anywhere in the line (default)
  <match kind="line">       the text is the whole line
  <match kind="wildcard">   an AmigaDOS pattern ("#?" any text, "?" one
                            character, "'" before ( ) | # ? ~ [ ] % ' to
                            mean the character itself); it is tried on
                            every ending of the line, so it needs no
                            leading "#?"
  case="sensitive" makes a match respect case; otherwise case is ignored.

  GCC quotes names with ' or with typographic quotes depending on the
  locale, so patterns avoid the quotes around names.
-->
<errorhelp>

  <!-- GCC: declarations and headers -->

  <error compiler="gcc">
    <match>implicit declaration of built-in function</match>
    <match>incompatible implicit declaration of built-in</match>
    <help>A standard library function is used without its header. The compiler knows the function and guesses its declaration, often wrongly. Include the header it belongs to: &lt;stdio.h&gt; for printf and friends, &lt;string.h&gt; for strlen, strcpy and memcpy, &lt;stdlib.h&gt; for malloc, free and exit, &lt;math.h&gt; for the maths functions.</help>
  </error>

  <error compiler="gcc">
    <match>implicit declaration of function</match>
    <help>The function is called before any declaration of it is seen, so the compiler assumes it returns int and takes whatever it is given. Include the header that declares it (for an AmigaOS library call, its &lt;proto/...&gt; header), add a prototype near the top of the file, or check the spelling of the name. Calling it with the wrong arguments will not be caught until this is fixed.</help>
  </error>

  <error compiler="gcc">
    <match>undefined reference to `vtable for</match>
    <match>undefined reference to 'vtable for</match>
    <match kind="wildcard">undefined reference to ???vtable for #?</match>
    <help>A class with virtual functions has no virtual table, because the first of its virtual functions that is not defined inline in the class (often the destructor) is declared but never defined. Define that function, for example "Shape::~Shape() {}" or "= default" in the class, and make sure the source file that defines it is part of the target.</help>
  </error>

  <error compiler="gcc">
    <match>undefined reference to</match>
    <help>The linker found a call to, or a use of, something that no object file or library defines. Check that the source file defining it is part of the target, that the name is spelt the same in both places (C++ names must also agree in their parameter types and in extern "C"), and that the library it comes from is named in the linker switches (for example -lm or -lauto).</help>
  </error>

  <error compiler="gcc">
    <match>multiple definition of</match>
    <help>The same function or variable is defined in more than one object file, usually because a header that several sources include defines it instead of only declaring it. Put only "extern int x;" or the prototype into the header and the one definition into a single source file; helpers kept in a header should be "static inline". A source file listed twice in the target gives the same message.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">error: #?.h#?: No such file or directory</match>
    <help>An included header could not be found. Check the spelling and case of its name, whether it is written with "" (searched beside the source first) or &lt;&gt; (searched only in the include paths), and that its directory is among the project's compiler include paths (-I). Headers of a third-party library need that library's SDK to be installed.</help>
  </error>

  <error compiler="gcc">
    <match>Include &lt;proto/&gt; header files, not</match>
    <help>An inline or interface header was included directly. Include the library's &lt;proto/name.h&gt; header instead: it pulls in the right prototypes, the interface declarations and the inline calls for the compiler in use.</help>
  </error>

  <error compiler="gcc">
    <match>unknown type name</match>
    <help>A type name is used that the compiler has not seen. Include the header that defines it (size_t needs &lt;stddef.h&gt;, uint32_t &lt;stdint.h&gt;, bool &lt;stdbool.h&gt;, FILE &lt;stdio.h&gt;), check its spelling, or write "struct name" when it is a structure tag without a typedef.</help>
  </error>

  <error compiler="gcc">
    <match>undeclared (first use in this function)</match>
    <match>undeclared here (not in a function)</match>
    <help>A name is used that has not been declared at this point. Look for a spelling mistake, a variable declared in another block or later in the file, or a missing header that defines the constant or macro. The compiler reports each such name only once per function.</help>
  </error>

  <error compiler="gcc">
    <match>conflicting types for</match>
    <help>Two declarations of the same function or variable disagree. Often a prototype in a header differs from the definition (check every parameter type, const and the return type), or the function was called before its declaration so the compiler already assumed "int f()". Make all declarations agree and declare before use.</help>
  </error>

  <error compiler="gcc">
    <match>redefinition of</match>
    <match>error: redeclaration of</match>
    <help>The same name is defined twice in one scope. If the two come from a header included twice, give the header an include guard (#ifndef NAME_H / #define NAME_H / #endif); otherwise rename or remove one of them.</help>
  </error>

  <error compiler="gcc">
    <match>was not declared in this scope</match>
    <help>A name is used that C++ cannot find from here. Check its spelling and that the header declaring it is included; names from the standard library live in std (write std::cout or add "using std::cout;"), and a member used outside its class needs the object or the class in front of it.</help>
  </error>

  <error compiler="gcc">
    <match>is not a member of</match>
    <help>The class or namespace named before :: has nothing of that name. Check the spelling, whether the member is declared in that class or in another one, and whether the header that declares it is included (std::string needs &lt;string&gt;, std::unique_ptr &lt;memory&gt;, std::cout &lt;iostream&gt;).</help>
  </error>

  <error compiler="gcc">
    <match>has no member named</match>
    <help>The structure, union or class has no member of that name. Check its spelling against the type's definition, and that the variable really has the type you think it has; a member may also belong to a structure nested inside this one.</help>
  </error>

  <!-- GCC: syntax -->

  <error compiler="gcc">
    <match>expected expression before</match>
    <help>An expression is missing where the compiler expects one: an operator without its operand, an empty pair of parentheses in a condition, a stray comma or semicolon, or a type name used as a value. Look at the code just before the token named; a macro that expands to nothing is another common cause.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">error: expected #?;#? before#?</match>
    <match kind="wildcard">error: expected #?;#? at end of#?</match>
    <help>A semicolon is missing, usually at the end of the line before the one reported: after a statement, after a structure or enumeration definition, or after a prototype. The compiler only notices when the next line begins.</help>
  </error>

  <error compiler="gcc">
    <match>expected declaration or statement at end of input</match>
    <help>The braces do not pair up: an opening { lacks its closing }, or there is one } too many. Look for the last function whose end is not where you expect it; an editor that matches brackets finds it quickly.</help>
  </error>

  <error compiler="gcc">
    <match>missing terminating ' character</match>
    <match>missing terminating " character</match>
    <help>A string or character constant is not closed on the same line. Add the missing quote; a backslash inside a string must be written as \\, and a long string may be split into several "..." pieces that the compiler joins.</help>
  </error>

  <error compiler="gcc">
    <match>unterminated comment</match>
    <help>A /* comment is never closed with */. Everything after it up to the end of the file was taken as comment. Close it, and beware of nesting: a /* inside a comment does not start a new one.</help>
  </error>

  <error compiler="gcc">
    <match>lvalue required as</match>
    <help>Something that cannot be assigned to stands on the left of =, or is given to ++, -- or the address operator &amp;. A common cause is = where == was meant in a comparison with a constant on the left, or assigning to the result of a function call or a cast.</help>
  </error>

  <error compiler="gcc">
    <match>break statement not within loop or switch</match>
    <match>continue statement not within a loop</match>
    <help>break only leaves a loop or a switch, and continue only goes on with a loop; here neither stands around the statement. Often a brace closes the loop too early, or the code was moved out of the loop. To leave a function, use return.</help>
  </error>

  <error compiler="gcc">
    <match>two or more data types in declaration specifiers</match>
    <help>A declaration names more than one type, as in "int char x;". Usually a semicolon is missing after a structure or enumeration definition just above, so that the definition runs into the next declaration; otherwise remove the extra type name. A macro that expands to a type is another cause.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">duplicate (?|???)(const|volatile|restrict|_Atomic)(?|???)#?</match>
    <help>The same qualifier is written twice for one type, often once directly and once through a typedef or macro that already contains it. Remove one of them; it changes nothing.</help>
  </error>

  <error compiler="gcc">
    <match>invalid storage class for function</match>
    <help>A function inside another function is declared static (or with another storage class that only applies at file level). C has no nested functions: move the declaration, usually a prototype, to the top of the file outside every function. A missing closing brace above can make a function look nested too.</help>
  </error>

  <!-- GCC: function calls and returns -->

  <error compiler="gcc">
    <match>no matching function for call to</match>
    <help>No function of that name accepts the arguments given. The notes below list the candidates the compiler considered and why each does not fit: check the number of arguments, their types and const, and whether an object was passed where a pointer was wanted or the other way round.</help>
  </error>

  <error compiler="gcc">
    <match>use of deleted function</match>
    <help>The code calls a function that is declared "= delete", most often a copy constructor or copy assignment: objects such as std::unique_ptr, streams and mutexes cannot be copied. Pass them by reference, move them with std::move, or give the class the constructor it needs. A class also loses its default constructor or its copies when one of its members has none.</help>
  </error>

  <error compiler="gcc">
    <match>too few arguments to function</match>
    <match>too many arguments to function</match>
    <help>The call does not pass as many arguments as the function's declaration asks for. Compare the call with the prototype; if the prototype is right, the call needs changing, and if the function was changed, every caller must follow.</help>
  </error>

  <error compiler="gcc">
    <match>control reaches end of non-void function</match>
    <match>no return statement in function returning non-void</match>
    <help>The function is declared to return a value, but some path through it ends without a return statement; the caller then receives garbage. Add a return with a sensible value at the end, or on the branch that lacks one. If the function returns nothing, declare it void.</help>
  </error>

  <error compiler="gcc">
    <match>with no value, in function returning non-void</match>
    <match>with a value, in function returning void</match>
    <help>The return statement does not fit the function's return type: either a value is missing in a function that must return one, or a void function tries to return a value. Fix the return statement or the declared type.</help>
  </error>

  <error compiler="gcc">
    <match>returns address of local variable</match>
    <help>The function returns a pointer to one of its own local variables. That variable ceases to exist when the function returns, so the pointer is left dangling. Return the value itself, make the variable static, let the caller pass in a buffer, or allocate the memory (and free it later).</help>
  </error>

  <!-- GCC: types and pointers -->

  <error compiler="gcc">
    <match>incompatible pointer type</match>
    <match>from incompatible pointer type</match>
    <help>A pointer of one type is used where a pointer of another type is expected. Check that the variable, the argument or the return value really has the type the declaration wants; a missing or extra * or &amp; is the usual cause. Cast only when you know the two types are compatible in memory.</help>
  </error>

  <error compiler="gcc">
    <match>makes pointer from integer without a cast</match>
    <match>makes integer from pointer without a cast</match>
    <help>An integer and a pointer are mixed up. Often a function without a visible prototype is assumed to return int, so its pointer result is treated as an integer: include the header that declares it. Otherwise check for a missing &amp; or *, or for a character constant 'x' where a string "x" was meant.</help>
  </error>

  <error compiler="gcc">
    <match>cast from pointer to integer of different size</match>
    <match>cast to pointer from integer of different size</match>
    <help>A pointer is squeezed into an integer of another width, or the reverse. On a 64-bit system pointers do not fit into int or uint32. Use intptr_t or uintptr_t from &lt;stdint.h&gt; when a pointer must be held in an integer.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">discards #?const#? qualifier from pointer target type#?</match>
    <help>A pointer to constant data is passed or assigned to a pointer that would allow changing it. Declare the receiving pointer or parameter as const as well, for example "const char *" for text that is only read. Casting the const away hides the problem rather than solving it.</help>
  </error>

  <error compiler="gcc">
    <match>invalid conversion from</match>
    <help>C++ does not convert between these types by itself, although C may: an integer to a pointer, void * to another pointer (as malloc returns), or a pointer to const data to a pointer to changeable data. Give the value the right type, or write the conversion out with static_cast (reinterpret_cast for pointers and integers) where it is really meant.</help>
  </error>

  <error compiler="gcc">
    <match>assignment of read-only</match>
    <match>increment of read-only</match>
    <match>decrement of read-only</match>
    <help>Something declared const is changed: a const variable, a member of a const structure, or data reached through a pointer to const. Drop the const if the value is meant to change, or change a copy of it instead. A string constant is read-only too; copy it into an array first.</help>
  </error>

  <error compiler="gcc">
    <match>array type has incomplete element type</match>
    <help>An array is declared whose element type is only declared, not defined, at this point (a "struct name;" without its members), so the size of each element is unknown. Include the header with the full definition before the array, or make it an array of pointers to the structure.</help>
  </error>

  <error compiler="gcc">
    <match>dereferencing pointer to incomplete type</match>
    <match>invalid use of undefined type</match>
    <match>has incomplete type</match>
    <help>A structure is used whose members the compiler has not seen; only "struct name;" is known at this point. Include the header that contains the full definition, or check that the structure's name is spelt as in its definition.</help>
  </error>

  <error compiler="gcc">
    <match>request for member</match>
    <help>The . or -&gt; operator is applied to something that is not a structure or union of the right kind. Use -&gt; for a pointer to a structure and . for the structure itself, and check that the variable has the type you think it has.</help>
  </error>

  <error compiler="gcc">
    <match>storage size of</match>
    <help>A variable of a structure type is declared, but the structure is only declared, not defined, at this point, so its size is unknown. Include the header with the full definition, or use a pointer to the structure instead.</help>
  </error>

  <error compiler="gcc">
    <match>initializer element is not constant</match>
    <help>A global or static variable is initialised with a value that is only known when the program runs: another variable, a function call or a const variable (in C a const object is no constant). Use a literal, an enumeration constant or a #define, or give the variable its value at the start of main.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">variably modified #?at file scope#?</match>
    <help>An array outside every function has a size that is not a constant, for example another variable or a const int. Arrays at file scope need a constant size: use a #define or an enumeration constant, or allocate the array with malloc when the program starts.</help>
  </error>

  <error compiler="gcc">
    <match>jump into scope of identifier with variably modified type</match>
    <help>A goto or a switch case jumps past the declaration of a variable-length array into the block where it exists, so the array would never be made. Move the label before the declaration, or put the array in a block of its own that the jump does not enter.</help>
  </error>

  <!-- GCC: format strings -->

  <error compiler="gcc">
    <match>expects argument of type</match>
    <match>expects a matching</match>
    <help>The printf or scanf format does not fit the arguments given: %d wants int, %ld long, %u unsigned, %f double, %s a string (char *), %p a pointer, %zu a size_t. Either change the conversion in the format or cast the argument. scanf needs pointers, so pass &amp;variable.</help>
  </error>

  <error compiler="gcc">
    <match>too many arguments for format</match>
    <help>More arguments are passed than the format string has conversions for. Add the missing % conversion to the format, or drop the extra argument.</help>
  </error>

  <error compiler="gcc">
    <match>format not a string literal and no format arguments</match>
    <help>A text that is not a constant is passed as the format itself, as in printf(text). If the text ever contains a %, the function reads arguments that are not there. Write printf("%s", text) or use puts or fputs.</help>
  </error>

  <!-- GCC: suspicious code -->

  <error compiler="gcc">
    <match>comparison of integer expressions of different signedness</match>
    <match>comparison between signed and unsigned</match>
    <help>A signed and an unsigned value are compared. The signed one is converted to unsigned first, so -1 compares greater than any positive count. Make both sides the same type: use an unsigned index (size_t) for sizes and lengths, or cast the unsigned side to a signed type when negative values are possible.</help>
  </error>

  <error compiler="gcc">
    <match>is used uninitialized</match>
    <match>may be used uninitialized</match>
    <help>A local variable is read before anything was stored in it (on at least one path through the function), so its value is whatever happened to be in memory. Give it a value where it is declared, or make sure every branch sets it before use.</help>
  </error>

  <error compiler="gcc">
    <match>suggest parentheses around assignment used as truth value</match>
    <help>An assignment stands where a condition is expected, as in "if (a = b)". If a comparison was meant, write ==. If the assignment is intended, put it in an extra pair of parentheses, "if ((a = b))", to say so.</help>
  </error>

  <error compiler="gcc">
    <match>this statement may fall through</match>
    <help>A case of a switch runs on into the next one because it lacks a break. Add the break, or, if falling through is intended, mark it with a /* fall through */ comment or __attribute__((fallthrough)); right before the next case.</help>
  </error>

  <error compiler="gcc">
    <match>not handled in switch</match>
    <help>A switch over an enumeration leaves out some of its values. Add cases for them, or a default case that handles the rest on purpose.</help>
  </error>

  <error compiler="gcc">
    <match>array subscript has type</match>
    <help>A char is used as an array index. char may be signed, so characters above 127 give negative indexes. Cast the index to unsigned char (this matters for the &lt;ctype.h&gt; functions too) or use an int.</help>
  </error>

  <error compiler="gcc">
    <match>division by zero</match>
    <help>A constant expression divides by zero. Check the divisor; the program would crash or give an undefined result at this point.</help>
  </error>

  <error compiler="gcc">
    <match>statement with no effect</match>
    <match>value computed is not used</match>
    <help>The statement computes something and throws it away, as in "a == b;" where "a = b;" was meant, or a function name without the () that would call it.</help>
  </error>

  <error compiler="gcc">
    <match>will always evaluate as</match>
    <match>comparison is always</match>
    <help>The condition always has the same outcome, so the test is useless: an array or function name compared with NULL, or a value compared with something its type can never reach (an unsigned value against 0 or below, a char against 300). Check what the test was meant to do.</help>
  </error>

  <!-- GCC: unused things -->

  <error compiler="gcc">
    <match>unused variable</match>
    <help>A local variable is declared but never used. Remove it, or if it is left over from a change, check whether the code that should use it got lost.</help>
  </error>

  <error compiler="gcc">
    <match>set but not used</match>
    <help>A variable is given a value that is never read afterwards. Remove it, or use the value where it was meant to be used.</help>
  </error>

  <error compiler="gcc">
    <match>unused parameter</match>
    <help>A function ignores one of its parameters. That is often fine for callbacks whose signature is fixed; then leave out the parameter's name or write "(void)name;" in the body to say it is unused on purpose.</help>
  </error>

  <error compiler="gcc">
    <match kind="wildcard">label #?defined but not used#?</match>
    <help>A label is defined that no goto jumps to. Remove it if it is left over; inside a switch, look for a misspelt "default:" (such as "defualt:"), which the compiler takes for a label.</help>
  </error>

  <error compiler="gcc">
    <match>defined but not used</match>
    <help>A static function or variable is never used in this file, and static means no other file can use it either. Remove it, or drop static if another file should call it.</help>
  </error>

  <!-- GCC: language level -->

  <error compiler="gcc">
    <match>loop initial declarations are only allowed in</match>
    <match>mixed declarations and code</match>
    <help>The code uses a feature of C99 (a variable declared in the head of a for loop, or declarations after statements) while the compiler works to an older standard. Add -std=gnu99 (or later) to the compiler switches, or move the declaration to the start of the block.</help>
  </error>

  <error compiler="gcc">
    <match>is deprecated</match>
    <help>The function or type is marked as deprecated: it still works, but may go away in a later version of the library or SDK. The message or the library's documentation usually names the replacement.</help>
  </error>

  <!-- GCC and make: the end of a failed build -->

  <error compiler="gcc">
    <match>ld returned 1 exit status</match>
    <help>Linking failed. The linker's own messages above this line say why; most often an undefined reference or a multiple definition.</help>
  </error>

  <error compiler="gcc">
    <match>No rule to make target</match>
    <help>make needs a file that does not exist and that no rule can build: a source or header was renamed, moved or deleted, or a target names a file that is not part of the project. Update the project's files and let the Makefile be written again, or correct the name in the Makefile.</help>
  </error>

  <error compiler="gcc">
    <match>*** missing separator</match>
    <help>make found a line it cannot read in the Makefile, at the line named. Most often a command under a rule begins with blanks where make wants a tab; an editor that turns tabs into blanks causes this. A stray line of text, or a variable assignment without =, gives the same message.</help>
  </error>

  <error compiler="gcc">
    <match>make: ***</match>
    <match>]: *** [</match>
    <help>make stopped because a command failed. The real error is in the lines above this one; fix the first of them and build again.</help>
  </error>

  <!-- vbcc -->

  <error compiler="vbcc">
    <match>implicit declaration of function</match>
    <match>function call without prototype in scope</match>
    <help>The function is called before any prototype of it is seen. Include the header that declares it (for an AmigaOS library call its &lt;proto/...&gt; header) or add a prototype near the top of the file.</help>
  </error>

  <error compiler="vbcc">
    <match>unknown identifier</match>
    <match>unknown var</match>
    <help>A name is used that has not been declared. Check its spelling, whether it is declared in an inner block or later in the file, and whether the header that defines it is included.</help>
  </error>

  <error compiler="vbcc">
    <match>cannot include file</match>
    <help>An included header could not be found. Check its name and the include paths given to vc with -I; system headers must be installed for the vbcc target in use.</help>
  </error>

  <error compiler="vbcc">
    <match>was never used</match>
    <match>was never assigned a value</match>
    <help>A local variable is never used, or never given a value before it is read. Remove it, or give it a value where it is declared.</help>
  </error>

  <error compiler="vbcc">
    <match>function should return a value</match>
    <match>has no return statement</match>
    <help>The function is declared to return a value but can end without a return statement. Add the missing return, or declare the function void.</help>
  </error>

  <error compiler="vbcc">
    <match>pointers do not point to the same type</match>
    <match>assignment of different pointers</match>
    <help>Pointers to different types are mixed. Check the declared types of both sides; a missing or extra * or &amp; is the usual cause. Cast only when the two types are really compatible.</help>
  </error>

  <error compiler="vbcc">
    <match>too few function arguments</match>
    <help>The call passes fewer arguments than the function's prototype asks for. Compare the call with the declaration.</help>
  </error>

  <error compiler="vbcc">
    <match>suspicious format string</match>
    <help>The printf or scanf format does not fit the arguments: check that each % conversion has an argument of the right type (%ld for long, %s for a string, %p for a pointer).</help>
  </error>

  <error compiler="vbcc">
    <match>assignment in comparison context</match>
    <help>An assignment stands where a condition is expected, as in "if (a = b)". Write == for a comparison; if the assignment is intended, compare its result explicitly, "if ((a = b) != 0)".</help>
  </error>

</errorhelp>
