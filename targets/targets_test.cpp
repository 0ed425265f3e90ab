#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "corvane/paths/host_path.h"
#include "targets/object_path.h"
#include "targets/target_files.h"
#include "targets/targets.h"
#include "testsupport/plugin_fixture.h"

namespace {

std::vector<std::string> Texts(const NodeList& list) {
  std::vector<std::string> texts;
  for (const ListNode& node : list) texts.push_back(node.Text());
  return texts;
}

// A project with a tree of headings and files, as the host keeps it.
class TargetsTest : public testsupport::PluginFixture {
 protected:
  void SetUp() override {
    PluginFixture::SetUp();
    StartPlugin();
    project_.hp_Name = "demo";
    project_.hp_Compiler = "gcc:bin/gcc";
    for (const char* title : {"Header files", "Source files", "Linker objects", "Other files"}) {
      ListNode heading;
      heading.ln_Columns = {title};
      heading.ln_Generation = 1;
      project_.hp_Files.push_back(heading);
      headings_.push_back(&project_.hp_Files.back());
    }
    project_.hp_SourceNode = headings_[1];
    project_.hp_ObjectNode = headings_[2];
    project_.hp_OtherNode = headings_[3];
    app()->ha_CurrentProject = &project_;
  }
  void TearDown() override {
    for (BuildTarget* target : project_.hp_Targets) main()->FreeTarget(main(), target);
    project_.hp_Targets.clear();
    PluginFixture::TearDown();
  }

  HostFile* AddFile(int32_t type, const std::string& path, uint32_t flags = 0) {
    auto file = std::make_unique<HostFile>();
    file->hf_Type = type;
    file->hf_Path = file->hf_MatchPath = path;
    file->hf_Flags = flags;
    ListNode node;
    node.ln_Generation = 2;
    node.ln_UserData = reinterpret_cast<uintptr_t>(file.get());
    auto before = type < 4 ? project_.hp_Files.begin() : project_.hp_Files.end();
    if (type < 4) {
      for (ListNode* heading = headings_[type]; &*before != heading;) ++before;
    }
    project_.hp_Files.insert(before, node);
    files_.push_back(std::move(file));
    return files_.back().get();
  }

  BuildTarget* NewTarget(const char* name) {
    BuildTarget* target = main()->AllocTarget(main(), name);
    project_.hp_Targets.push_back(target);
    return target;
  }

  // WriteTargets into a file, then ReadTargets of it into a fresh list.
  std::string WriteAndReadBack() {
    std::string path = config().path() + "/targets.xml";
    DosFile* file = host().dos().Open(corvane::dos::ToAmigaDosPath(path), MODE_NEWFILE);
    host().dos().FPuts(file, "<targets>\n");
    main()->WriteTargets(main(), &project_, file, 1);
    host().dos().FPuts(file, "</targets>\n");
    host().dos().Close(file);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    for (BuildTarget* target : project_.hp_Targets) main()->FreeTarget(main(), target);
    project_.hp_Targets.clear();
    ReadTargetsFrom(path);
    return text.str();
  }

  void ReadTargetsFrom(const std::string& path) {
    XmlServices& xml = host().xml();
    XmlDocument* document = xml.XMLNewDocument();
    int32_t line = 0;
    ASSERT_EQ(xml.XMLParseFile(document, corvane::dos::ToAmigaDosPath(path), &line), 0);
    EXPECT_EQ(main()->ReadTargets(main(), &project_, xml.XMLNextChild(document, nullptr)), 0u);
    xml.XMLFreeDocument(document);
  }

  HostProject project_;
  std::vector<ListNode*> headings_;
  std::vector<std::unique_ptr<HostFile>> files_;
};

TEST_F(TargetsTest, NewTargetHasTheDefaults) {
  BuildTarget* target = NewTarget("prog");
  EXPECT_EQ(target->bt_Name, "prog");
  EXPECT_EQ(target->bt_Linker, "gcc:bin/gcc");
  EXPECT_EQ(target->bt_Switches, "-lauto");
  EXPECT_EQ(target->bt_Flags, 0u);
  EXPECT_EQ(main()->CountTargets(main(), &project_), 1u);
  EXPECT_STREQ(main()->GetFirstTargetName(main(), &project_), "prog");
  EXPECT_EQ(main()->CountTargets(main(), nullptr), 0u);
}

TEST_F(TargetsTest, AttributesAreSetAndAnswered) {
  BuildTarget* target = NewTarget(nullptr);
  const char* name = "tool";
  TagItem set[] = {{TA_Name, reinterpret_cast<uintptr_t>(name)},
                   {TA_Switches, 0},  // none: skipped, not counted
                   {TA_Linker, 0},    // none: clears, not counted
                   {TA_AddNewFiles, 1},
                   {TA_Flags, BTF_STRIP | BTF_ADDNEWFILES},
                   {0x12345, 7},
                   {TAG_DONE, 0}};
  EXPECT_EQ(main()->SetTargetAttrs(main(), target, set), 3u);
  EXPECT_EQ(target->bt_Name, "tool");
  EXPECT_EQ(target->bt_Switches, "-lauto");
  EXPECT_TRUE(target->bt_Linker.empty());
  EXPECT_EQ(target->bt_Flags, BTF_STRIP | BTF_ADDNEWFILES);

  uintptr_t cells[5] = {};
  TagItem get[] = {{TA_Name, reinterpret_cast<uintptr_t>(&cells[0])},
                   {TA_NumObjects, reinterpret_cast<uintptr_t>(&cells[1])},
                   {TA_Flags, reinterpret_cast<uintptr_t>(&cells[2])},
                   {TA_AddNewFiles, reinterpret_cast<uintptr_t>(&cells[3])},
                   {TA_Linker, reinterpret_cast<uintptr_t>(&cells[4])},
                   {TAG_DONE, 0}};
  EXPECT_EQ(main()->GetTargetAttrs(main(), target, get), 4u);
  EXPECT_STREQ(reinterpret_cast<const char*>(cells[0]), "tool");
  EXPECT_EQ(cells[1], 0u);
  EXPECT_EQ(cells[2], BTF_STRIP | BTF_ADDNEWFILES);
  EXPECT_EQ(cells[4], 0u);
  EXPECT_EQ(main()->SetTargetAttrs(main(), nullptr, set), 0u);
}

TEST_F(TargetsTest, DefaultTargetTakesEverySourceAndLinkerObject) {
  AddFile(HFT_HEADER, "Work:demo/demo.h");
  HostFile* a = AddFile(HFT_SOURCE, "Work:demo/a.c");
  HostFile* b = AddFile(HFT_SOURCE, "Work:demo/b.c", HFF_NOMAKE);
  HostFile* lib = AddFile(HFT_OBJECT, "Work:demo/libx.a");
  AddFile(HFT_OTHER, "Work:demo/README");
  BuildTarget* target = main()->CreateDefaultTarget(main(), &project_, "demo");
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->bt_Flags, BTF_AUTOBUILD);
  EXPECT_EQ(Texts(target->bt_Objects), (std::vector<std::string>{a->hf_Path, b->hf_Path}));
  EXPECT_EQ(Texts(target->bt_Libs), std::vector<std::string>{lib->hf_Path});
  EXPECT_EQ(main()->CreateDefaultTarget(main(), &project_, "again"), nullptr);
}

TEST_F(TargetsTest, XmlFormRoundTrips) {
  HostFile* a = AddFile(HFT_SOURCE, "Work:demo/a.c");
  HostFile* lib = AddFile(HFT_OBJECT, "Work:demo/libx.a");
  BuildTarget* target = NewTarget("demo");
  main()->CreateDefaultTarget(main(), &project_, "x");  // refused: there are targets
  target->bt_Flags = BTF_AUTOBUILD | BTF_STRIP;
  target->bt_Switches = "-lm -DNAME=\"a<b&c>\"";
  ListNode entry;
  entry.ln_Columns = {a->hf_Path};
  target->bt_Objects.push_back(entry);
  entry.ln_Columns = {lib->hf_Path};
  target->bt_Libs.push_back(entry);
  BuildTarget* plain = NewTarget("plain");
  plain->bt_Linker.clear();
  plain->bt_Switches.clear();
  NewTarget(nullptr);  // unnamed: not written

  std::string written = WriteAndReadBack();
  EXPECT_NE(written.find("\t<target name=\"demo\" linker=\"gcc:bin/gcc\" switches=\"-lm "
                         "-DNAME=&quot;a&lt;b&amp;c&gt;&quot;\" flags=\"0x6\" >\n"
                         "\t\t<file name=\"Work:demo/a.c\" />\n"
                         "\t\t<lib name=\"Work:demo/libx.a\" />\n\t</target>\n"),
            std::string::npos)
      << written;
  ASSERT_EQ(project_.hp_Targets.size(), 2u);
  BuildTarget* demo = project_.hp_Targets.front();
  EXPECT_EQ(demo->bt_Switches, "-lm -DNAME=\"a<b&c>\"");
  EXPECT_EQ(demo->bt_Flags, BTF_AUTOBUILD | BTF_STRIP);
  EXPECT_EQ(Texts(demo->bt_Objects), std::vector<std::string>{a->hf_Path});
  EXPECT_EQ(Texts(demo->bt_Libs), std::vector<std::string>{lib->hf_Path});
  // Without a linker the project's compiler is written, and read back.
  BuildTarget* back = project_.hp_Targets.back();
  EXPECT_EQ(back->bt_Linker, "gcc:bin/gcc");
  EXPECT_TRUE(back->bt_Switches.empty());
  EXPECT_EQ(back->bt_Flags, 0u);
  EXPECT_EQ(written.find("plain\" linker=\"gcc:bin/gcc\" switches=\"\" flags"), std::string::npos);
}

TEST_F(TargetsTest, ReadingFillsDefaultsAndDropsUnknownFiles) {
  HostFile* a = AddFile(HFT_SOURCE, "Work:demo/a.c");
  config().Write("in.xml",
                 "<targets>\n"
                 "  <TARGET name=\"bare\"><FILE name=\"work:DEMO/a.c\"/><file name=\"gone.c\"/>"
                 "<other/></TARGET>\n"
                 "  <target name=\"old\" linker=\"SDK:GCC/BIN/GCC\" flags=\"6\"/>\n"
                 "  <target name=\"hex\" flags=\"0x0000000a\"/>\n"
                 "  <notatarget/>\n"
                 "</targets>\n");
  ReadTargetsFrom(config().path() + "/in.xml");
  ASSERT_EQ(project_.hp_Targets.size(), 3u);
  auto it = project_.hp_Targets.begin();
  BuildTarget* bare = *it++;
  EXPECT_EQ(bare->bt_Linker, "gcc:bin/gcc");
  EXPECT_EQ(bare->bt_Switches, "-lauto");
  EXPECT_EQ(Texts(bare->bt_Objects), std::vector<std::string>{a->hf_Path});
  BuildTarget* old = *it++;
  EXPECT_EQ(old->bt_Linker, "gcc:bin/gcc");
  EXPECT_EQ(old->bt_Flags, 6u);
  EXPECT_EQ((*it)->bt_Flags, 0xAu);
}

TEST_F(TargetsTest, NewTargetNamesSkipTakenOnes) {
  std::list<BuildTarget*> targets;
  EXPECT_EQ(vendral::MakeNewTargetName(&project_, targets), "demo_new_target");
  targets.push_back(NewTarget("demo_new_target"));
  targets.push_back(NewTarget("demo_new_target(1)"));
  EXPECT_EQ(vendral::MakeNewTargetName(&project_, targets), "demo_new_target(2)");
}

TEST_F(TargetsTest, RemovingAFileRemovesEveryEntryOfIt) {
  HostFile* a = AddFile(HFT_SOURCE, "Work:demo/a.c");
  HostFile* b = AddFile(HFT_SOURCE, "Work:demo/b.c");
  BuildTarget* one = NewTarget("one");
  BuildTarget* two = NewTarget("two");
  for (HostFile* file : {a, b, a}) vendral::AddTargetObject(file, one);
  vendral::AddTargetLib(a, two);
  EXPECT_EQ(main()->RemoveFileFromTargets(main(), &project_, a), 1u);
  EXPECT_EQ(Texts(one->bt_Objects), std::vector<std::string>{b->hf_Path});
  EXPECT_EQ(two->bt_Libs.size(), 1u);  // libraries are left alone
  EXPECT_EQ(main()->RemoveFileFromTargets(main(), &project_, a), 0u);
}

TEST_F(TargetsTest, NewFilesGoToTheOnlyTarget) {
  BuildTarget* target = NewTarget("demo");
  HostFile* header = AddFile(HFT_HEADER, "Work:demo/new.h", HFF_NEW);
  EXPECT_EQ(main()->AssignNewFiles(main(), app(), &project_), 0u);
  EXPECT_EQ(header->hf_Flags & HFF_NEW, 0u);
  EXPECT_TRUE(target->bt_Objects.empty());
  EXPECT_EQ(project_.hp_Flags & PRJF_MAKESTALE, 0u);

  HostFile* source = AddFile(HFT_SOURCE, "Work:demo/new.c", HFF_NEW);
  HostFile* lib = AddFile(HFT_OBJECT, "Work:demo/new.a", HFF_NEW);
  EXPECT_EQ(main()->AssignNewFiles(main(), app(), &project_), 1u);
  EXPECT_EQ(Texts(target->bt_Objects), std::vector<std::string>{source->hf_Path});
  EXPECT_EQ(Texts(target->bt_Libs), std::vector<std::string>{lib->hf_Path});
  EXPECT_TRUE(project_.hp_Flags & PRJF_MAKESTALE);
}

TEST_F(TargetsTest, SeveralTargetsAskWhereNewFilesGo) {
  NewTarget("one");
  NewTarget("two");
  HostFile* source = AddFile(HFT_SOURCE, "Work:demo/new.c", HFF_NEW);
  EXPECT_EQ(main()->AssignNewFiles(main(), app(), &project_), 0u);
  EXPECT_EQ(source->hf_Flags & HFF_NEW, 0u);
  auto shown = host().host().requesters().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Corvane");
  EXPECT_EQ(shown[0].buttons, "_Set targets|_Later");
  EXPECT_EQ(shown[0].kind, REQ_QUESTION);
}

TEST_F(TargetsTest, PendingFilesJoinTheFirstTargetOnce) {
  BuildTarget* first = NewTarget("first");
  HostFile* source = AddFile(HFT_SOURCE, "Work:demo/new.c", HFF_NEW);
  EXPECT_EQ(main()->AddPendingFiles(main(), app(), &project_), 0u);
  EXPECT_EQ(source->hf_Flags & HFF_NEW, 0u);
  EXPECT_TRUE(first->bt_Objects.empty());

  source->hf_Flags |= HFF_NEW;
  HostFile* lib = AddFile(HFT_OBJECT, "Work:demo/new.a", HFF_NEW);
  first->bt_Flags |= BTF_ADDNEWFILES;
  EXPECT_EQ(main()->AddPendingFiles(main(), app(), &project_), 1u);
  EXPECT_EQ(Texts(first->bt_Objects), std::vector<std::string>{source->hf_Path});
  EXPECT_EQ(Texts(first->bt_Libs), std::vector<std::string>{lib->hf_Path});
  EXPECT_EQ(first->bt_Flags & BTF_ADDNEWFILES, 0u);
}

TEST_F(TargetsTest, EditorListsShowObjectPathsAndFileParts) {
  AddFile(HFT_SOURCE, "Work:demo/a.cpp", HFF_NEW);
  AddFile(HFT_SOURCE, "Work:demo/skip.c", HFF_NOMAKE);
  AddFile(HFT_SOURCE, "Work:demo/start.s");
  AddFile(HFT_OBJECT, "Work:demo/lib/libx.a", HFF_NEW);
  NodeList sources, objects;
  EXPECT_EQ(vendral::ListSourceObjects(app(), &project_, &sources), 2u);
  EXPECT_EQ(Texts(sources), (std::vector<std::string>{"Work:demo/a.o", "Work:demo/start.s"}));
  EXPECT_EQ(vendral::ListLinkerObjects(app(), &project_, &objects), 1u);
  EXPECT_EQ(Texts(objects), std::vector<std::string>{"libx.a"});
  for (const auto& file : files_) EXPECT_EQ(file->hf_Flags & HFF_NEW, 0u);
}

// The extension is what follows the last dot of the file name, so a name
// with dots of its own keeps them in its object.
TEST(ObjectPathTest, TheExtensionBeginsAtTheLastDot) {
  const struct {
    const char* source;
    const char* object;  // none: no object path
  } cases[] = {
      {"Work:demo/x.c", "Work:demo/x.o"},
      {"Work:demo/x.cpp", "Work:demo/x.o"},
      {"Work:demo/x.c++", "Work:demo/x.o"},
      {"Work:demo/net.compat.c", "Work:demo/net.compat.o"},
      {"Work:demo/v1.2.c", "Work:demo/v1.2.o"},
      {"Work:dir.code/main.c", "Work:dir.code/main.o"},
      {"main.cc", "main.o"},
      {"Work:demo/start.s", nullptr},
      {"Work:demo/x.c.orig", nullptr},
      {"Work:demo/X.CPP", nullptr},
      {"Work:dir.c/readme", nullptr},
  };
  for (const auto& c : cases) {
    std::optional<std::string> object = vendral::ObjectPath(c.source);
    if (c.object) {
      EXPECT_EQ(object, std::optional<std::string>(c.object)) << c.source;
    } else {
      EXPECT_EQ(object, std::nullopt) << c.source;
    }
  }
}

TEST_F(TargetsTest, CopiesAreDeep) {
  BuildTarget* target = NewTarget("demo");
  target->bt_Linker.clear();
  vendral::AddTargetObject(AddFile(HFT_SOURCE, "Work:demo/a.c"), target);
  BuildTarget* copy = vendral::CopyTarget(target);
  EXPECT_EQ(copy->bt_Linker, "gcc:bin/gcc");
  EXPECT_EQ(Texts(copy->bt_Objects), Texts(target->bt_Objects));
  vendral::FreeTargetEntries(target->bt_Objects);
  EXPECT_EQ(copy->bt_Objects.size(), 1u);
  main()->FreeTarget(main(), copy);
}

}  // namespace
