#include "corvane/cli/cli.h"

int main(int argc, char** argv) {
  return corvane::cli::Main(argc, argv);
}
