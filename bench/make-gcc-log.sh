#!/usr/bin/env bash
# Writes a build log made of real gcc and g++ output, as a build sees it:
# make's command lines and failures, warnings, errors and notes with gcc's
# source echo and caret lines, and the linker's complaints. The C and C++
# sources of output/testdata and generated sources full of everyday
# warnings are built by make -k; the output is repeated up to LINES lines.
#
#   bench/make-gcc-log.sh OUT [LINES]          (LINES defaults to 1000000)
#   bench/make-gcc-log.sh --unlocated OUT [LINES]
#
# --unlocated writes LINES error lines without a place instead
# ("gcc: error: x: No such file or directory"), the worst case for the
# search for a message's place.
set -euo pipefail

unlocated=0
if [ "${1:-}" = "--unlocated" ]; then
  unlocated=1
  shift
fi
out=${1:?usage: make-gcc-log.sh [--unlocated] OUT [LINES]}
lines=${2:-1000000}

if [ "$unlocated" = 1 ]; then
  yes 'gcc: error: missing.c: No such file or directory' | head -n "$lines" >"$out"
  exit 0
fi

root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/output/testdata/." "$work/"

# Everyday warnings, many of them: a generated C file and a C++ file.
{
  echo '#include <stdio.h>'
  echo '#include <string.h>'
  for i in $(seq 1 60); do
    cat <<C
int step$i(int count, unsigned limit, const char *name)
{
    int unused$i;
    int total;
    if (count < limit)
        total = 1;
    switch (count) {
    case 1:
        total += 2;
    case 2:
        printf("%d %s\n", (long)count, name);
    }
    return total;
}
C
  done
} >"$work/generated.c"
{
  echo '#include <cstdio>'
  echo '#include <vector>'
  for i in $(seq 1 40); do
    cat <<CPP
struct Shape$i {
    virtual ~Shape$i() {}
    virtual int area(int scale) { return 0; }
};
int sum$i(const std::vector<int>& values, int limit)
{
    int unused;
    for (int i = 0; i < values.size(); ++i)
        if (values[i] = limit) return i;
    char* text = "fixed";
    std::printf("%s %d\n", limit, text);
}
CPP
  done
} >"$work/generated.cpp"

# A program that does not link: ld's lines and collect2's summary.
cat >"$work/program.c" <<'C'
extern int missing_function(void);
extern int missing_table[];
int main(void) { return missing_function() + missing_table[1]; }
C

{
  printf 'CFLAGS = -Wall -Wextra -Iinc\nCXXFLAGS = -Wall -Wextra -Iinc\n'
  printf 'all:'
  for source in "$work"/*.c "$work"/*.cpp; do
    name=$(basename "$source")
    printf ' %s.o' "${name%.*}"
  done
  printf ' program program_g program_l\n'
  printf '%%.o: %%.c\n\tgcc $(CFLAGS) -c $< -o $@\n'
  printf '%%.o: %%.cpp\n\tg++ $(CXXFLAGS) -c $< -o $@\n'
  printf 'program: program.c\n\tgcc -o $@ $<\n'
  printf 'program_g: program.c\n\tgcc -g -o $@ $<\n'
  printf 'program_l: program.c\n\tgcc -o $@ $< -lnothere\n'
} >"$work/Makefile"

(cd "$work" && make -k 2>&1 || true) >"$work/once.log"
once=$(wc -l <"$work/once.log")
if [ "$once" -lt 100 ]; then
  echo "make-gcc-log.sh: the build gave only $once lines" >&2
  exit 1
fi
repeats=$(((lines + once - 1) / once))
for _ in $(seq 1 "$repeats"); do cat "$work/once.log"; done >"$work/whole.log"
head -n "$lines" "$work/whole.log" >"$work/cut.log"
mv "$work/cut.log" "$out"
echo "$out: $lines lines from a build of $once lines" >&2
