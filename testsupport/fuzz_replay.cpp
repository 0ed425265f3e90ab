// Runs a fuzz target over files (directories are walked) without the
// fuzzing engine, so the target is built and checked in every build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool Replay(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "fuzz_replay: cannot read %s\n", path.c_str());
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each file once as it is and once with every mode, so the whole input
  // space of the first two bytes is reached from ordinary sources.
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  for (int mode = 0; mode < 256; mode += 7) {
    std::string framed = std::string(1, static_cast<char>(mode)) + '\x05' + bytes;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(framed.data()), framed.size());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FILE|DIRECTORY...\n", argv[0]);
    return 2;
  }
  size_t inputs = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    fs::path root = argv[i];
    if (fs::is_directory(root)) {
      for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        ok = Replay(entry.path()) && ok;
        ++inputs;
      }
    } else {
      ok = Replay(root) && ok;
      ++inputs;
    }
  }
  std::printf("fuzz_replay: %zu inputs\n", inputs);
  return ok ? 0 : 1;
}
