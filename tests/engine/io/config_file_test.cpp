/*
 * Tests a sectioned settings file from typed access to behaviour on disk: round trips, wrong
 * types, damaged content, and writes that fail or are cut off. The fixture gives each of its tests
 * an empty folder, so that leftover files can be counted. Failures are provoked for real, by
 * folders that occupy a needed name and by forked child processes that hit a size limit or are
 * killed. A child changes only its own copy of the ConfigFile, so the parent judges the result by
 * what is on disk.
 */
#include "engine/io/config_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace fs = std::filesystem;
using engine::ConfigFile;
using engine::ConfigValue;

namespace {

// A fresh folder per test inside the test process's private user data folder.
class ConfigFileTest : public ::testing::Test {
  protected:
    // The folder is wiped first, because files left by an earlier run would upset the entry counts
    // and the checks for a kept-aside copy.
    void SetUp() override {
        dir_ = engine::Paths::user_data() /
               ("config-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    fs::path file(const char* name) const { return dir_ / name; }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void write(const fs::path& p, std::string_view text) const {
        ASSERT_TRUE(engine::write_file_atomic(p, text));
    }
    // Counts direct entries of any kind, folders and temporary files included.
    size_t entries_in_folder() const {
        return static_cast<size_t>(
            std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};

std::string bad_lines(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "%%% kaputt\n";
    return out;
}

}  // namespace

TEST_F(ConfigFileTest, RoundTripKeepsEveryTypeAndText) {
    // Quotes, a line break, a tab, a backslash and non-ASCII letters all have to survive escaping
    // on save and unescaping on load.
    const std::string text = "Wimsel sagt: \"Grüß dich!\"\nZeile zwei\tmit Tab \\ und ß";
    ConfigFile out(file("a.cfg"));
    out.set("spiel", "station", 7);
    out.set("spiel", "an", true);
    out.set("ton", "lautstaerke", ConfigValue::Table{{"Master", 0.8}, {"Musik", 0.0}});
    out.set("sammeln", "samen",
            ConfigValue::Table{{"scenes/level01", ConfigValue::array_of(std::vector<int>{3, 1})}});
    out.set("sammeln", "seiten",
            ConfigValue::Table{{"scenes/level01", ConfigValue::int_keyed(std::map<int, std::string>{
                                                      {10, "zehn"}, {9, text}})}});
    out.set("leer", "tabelle", ConfigValue::Table{});
    ASSERT_TRUE(out.save());

    ConfigFile in(file("a.cfg"));
    ASSERT_EQ(in.load(), ConfigFile::LoadResult::ok);
    EXPECT_EQ(in.get_int("spiel", "station"), 7);
    EXPECT_EQ(in.get_bool("spiel", "an"), true);
    const ConfigValue::Table* volumes = in.get("ton", "lautstaerke")->as_table();
    ASSERT_TRUE(volumes);
    EXPECT_EQ(volumes->at("Master").as_float(), 0.8);
    EXPECT_EQ(volumes->at("Musik").as_float(), 0.0);
    EXPECT_EQ(*in.get("sammeln", "samen"), *out.get("sammeln", "samen"));
    const ConfigValue& pages = in.get("sammeln", "seiten")->as_table()->at("scenes/level01");
    // As text "10" would sort before "9"; int_entries() orders by number, so 9 comes first.
    auto numbered = pages.int_entries();
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered.begin()->first, 9) << "integer keys read back as integers, in number order";
    EXPECT_EQ(*numbered.at(9)->as_string(), text);
    EXPECT_EQ(*numbered.at(10)->as_string(), "zehn");
    // An empty table is still an entry and must not vanish on the way through the file.
    ASSERT_TRUE(in.get("leer", "tabelle"));
    EXPECT_TRUE(in.get("leer", "tabelle")->as_table()->empty());
    EXPECT_EQ(in.to_text(), out.to_text());
}

TEST(ConfigValue, WrongTypesReadAsAbsent) {
    // The text is parsed directly and the file is neither loaded nor saved here, so the path plays
    // no part.
    ConfigFile c("unused");
    ASSERT_TRUE(
        c.parse("[s]\ntext = \"7\"\nzahl = 7\nkomma = 0.5\nja = true\nliste = [1]\n"
                "datum = 1979-05-27\n"));
    EXPECT_FALSE(c.get_int("s", "text"));
    EXPECT_FALSE(c.get_bool("s", "zahl"));
    EXPECT_FALSE(c.get_int("s", "komma"));
    EXPECT_FALSE(c.get_string("s", "ja"));
    EXPECT_FALSE(c.get_float("s", "ja"));
    EXPECT_FALSE(c.get_int("s", "liste"));
    EXPECT_FALSE(c.get_string("s", "datum"));
    // The conversion works one way only: 7 reads as 7.0, but 0.5 is not read as an integer and a
    // bool is not read as a number.
    EXPECT_EQ(c.get_float("s", "zahl"), 7.0) << "an integer is a number too";
    EXPECT_FALSE(c.get_int("fehlt", "zahl"));
    EXPECT_FALSE(c.get_int("s", "fehlt"));
    EXPECT_TRUE(ConfigValue(7).int_entries().empty());
    // Only "3" and "-2" are whole integers. "x", the empty key and "4a" are left out, which makes
    // two entries with -2 first.
    ConfigValue mixed = ConfigValue::Table{{"3", 1}, {"x", 2}, {"-2", 3}, {"", 4}, {"4a", 5}};
    auto numbered = mixed.int_entries();
    ASSERT_EQ(numbered.size(), 2u);
    EXPECT_EQ(numbered.begin()->first, -2);
}

TEST_F(ConfigFileTest, DamagedFilesKeepTheirReadableEntries) {
    struct Case {
        const char* name;
        std::string text;
        // What get_int must return for "a" and "b" in section "s"; no value means the entry has to
        // read as absent.
        std::optional<int64_t> a, b;
        // Whether load() reports ok. This is separate from the values: a damaged file can still
        // deliver entries, and a whole one can lack them.
        bool whole;
    };
    // One bad line costs only itself: the oversized number loses `a` but keeps `b`, and of a
    // repeated key the first value stays. After 50 bad lines in a row reading has stopped, so the
    // `b` behind them is lost. A value before the first section, or an `s` that is a plain number,
    // is valid content that a lookup in section "s" does not find.
    const Case cases[] = {
        {"empty", "", std::nullopt, std::nullopt, true},
        {"cut inside a string", "[s]\na = 1\nb = 2\nc = \"abgesch", 1, 2, false},
        {"cut inside a header", "[s]\na = 1\nb = 2\n[sammeln.sei", 1, 2, false},
        {"number too large", "[s]\na = 99999999999999999999\nb = 2\n", std::nullopt, 2, false},
        {"garbage line", "[s]\na = 1\n%%%\x01\xff\nb = 2\n", 1, 2, false},
        {"key twice", "[s]\na = 1\na = 5\nb = 2\n", 1, 2, false},
        {"not toml at all", "\x7f\x45\x4c\x46\x02\x01\x01\0\0\0", std::nullopt, std::nullopt,
         false},
        {"value without section", "a = 1\n[s]\nb = 2\n", std::nullopt, 2, true},
        {"section of wrong type", "s = 3\n", std::nullopt, std::nullopt, true},
        {"many damaged lines: what comes before them stays",
         "[s]\na = 1\n" + bad_lines(50) + "b = 2\n", 1, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(file("d.cfg"), c.text);
        ConfigFile f(file("d.cfg"));
        EXPECT_EQ(f.load(), c.whole ? ConfigFile::LoadResult::ok : ConfigFile::LoadResult::damaged);
        EXPECT_EQ(f.get_int("s", "a"), c.a);
        EXPECT_EQ(f.get_int("s", "b"), c.b);
    }
    ConfigFile missing(file("fehlt.cfg"));
    EXPECT_EQ(missing.load(), ConfigFile::LoadResult::missing);
}

TEST_F(ConfigFileTest, DamagedFileIsKeptAsideBeforeTheFirstWrite) {
    const std::string damaged = "[s]\na = 1\nb = \"kaputt";
    write(file("d.cfg"), damaged);
    ConfigFile f(file("d.cfg"));
    ASSERT_EQ(f.load(), ConfigFile::LoadResult::damaged);
    EXPECT_FALSE(fs::exists(file("d.cfg.defekt"))) << "reading alone keeps the file as it is";
    f.set("s", "b", 2);
    // The first save after a damaged load copies the old file to "d.cfg.defekt" before replacing
    // it, so the unreadable part is not lost.
    ASSERT_TRUE(f.save());
    EXPECT_EQ(engine::read_file(file("d.cfg.defekt")), damaged);
    // A second save must leave that copy alone; copying again would overwrite the damaged original
    // with the new, whole file.
    f.set("s", "b", 3);
    ASSERT_TRUE(f.save());
    EXPECT_EQ(engine::read_file(file("d.cfg.defekt")), damaged) << "the new file is not kept aside";

    ConfigFile again(file("d.cfg"));
    ASSERT_EQ(again.load(), ConfigFile::LoadResult::ok);
    // `a` was never set here: it was read from the damaged file and carried over into the new one.
    EXPECT_EQ(again.get_int("s", "a"), 1);
    EXPECT_EQ(again.get_int("s", "b"), 3);
}

TEST_F(ConfigFileTest, FailedWritesLeaveTheOldFileAndSayWhy) {
    // The file's name is taken by a folder: the temporary file is written, the rename fails.
    fs::create_directory(file("ordner.cfg"));
    ConfigFile blocked(file("ordner.cfg"));
    blocked.set("s", "a", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(blocked.save());
    std::string err = ::testing::internal::GetCapturedStderr();
    // One line break means that exactly one message was printed for the failed save.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("[io]"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_directory(file("ordner.cfg")));
    // The one entry is the folder "ordner.cfg" itself.
    EXPECT_EQ(entries_in_folder(), 1u) << "no temporary file is left behind";

    // A damaged file whose copy cannot be made is not replaced.
    write(file("d.cfg"), "[s\n");
    // A folder now occupies the name of the copy. Since the damaged content cannot be kept aside,
    // save() has to give up before it touches the original.
    fs::create_directory(file("d.cfg.defekt"));
    ConfigFile damaged(file("d.cfg"));
    ASSERT_EQ(damaged.load(), ConfigFile::LoadResult::damaged);
    damaged.set("s", "a", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(damaged.save());
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::read_file(file("d.cfg")), "[s\n");
}

TEST_F(ConfigFileTest, DiskFullLeavesTheOldFile) {
    ConfigFile f(file("voll.cfg"));
    f.set("s", "a", 1);
    ASSERT_TRUE(f.save());
    const std::optional<std::string> before = engine::read_file(file("voll.cfg"));

    // A child process whose files may not grow past 4 KiB stands in for a full disk.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal would end the process at the size limit. When it is ignored, the
        // write fails with an error instead, and save() can report it.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 100000 characters are far beyond the limit of 4096 bytes, so the write cannot complete.
        f.set("s", "gross", std::string(100000, 'x'));
        // _exit skips the exit handlers and stream flushing inherited from the test process. The
        // code is 0 when save() failed, which is the wanted outcome.
        _exit(f.save() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Must come before the exit code is read, which has no meaning if a signal ended the child.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must report its failure";
    EXPECT_EQ(engine::read_file(file("voll.cfg")), before);
    EXPECT_EQ(entries_in_folder(), 1u) << "no temporary file is left behind";
}

TEST_F(ConfigFileTest, WriterKilledMidWayLeavesAWholeFile) {
    // Two versions large enough that a write takes a while; the writer alternates between them
    // until it is killed at an arbitrary moment.
    const std::string versions[2] = {std::string(3'000'000, 'a'), std::string(2'000'000, 'b')};
    ConfigFile f(file("k.cfg"));
    f.set("s", "v", versions[0]);
    ASSERT_TRUE(f.save());
    for (int round = 0; round < 3; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Starts at 1 because versions[0] is already on disk, so the first save changes the
            // content.
            for (int i = 1;; ++i) {
                f.set("s", "v", versions[i % 2]);
                (void)f.save();
            }
        }
        // Waits 40, 65 and 90 ms, so the kill hits a different moment in each round.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + 25 * round));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or clean up.
        kill(child, SIGKILL);
        // Once the child has been reaped, nothing writes to the file any more while it is read.
        waitpid(child, nullptr, 0);

        ConfigFile after(file("k.cfg"));
        ASSERT_EQ(after.load(), ConfigFile::LoadResult::ok);
        std::optional<std::string> v = after.get_string("s", "v");
        ASSERT_TRUE(v);
        // The versions differ in letter and length, so a cut or mixed file would equal neither.
        EXPECT_TRUE(*v == versions[0] || *v == versions[1]);
    }
}
