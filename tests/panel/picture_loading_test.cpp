// Damaged data folders on the real window: every kind of bad file is named once with its
// reason, the box keeps the picture it had, the task goes on, and the message stays short.
#include "form_fixture.h"
#include "jpeg_maker.h"
#include "needle_line.h"
#include "picture_box.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Damages files in the fixture's data folder and then draws tasks that make the window load them.
// Each kind of damage is a function that turns a path into a bad file, listed in a table with the
// reason the user should read; one parameterised test runs over the table, and separate tests
// cover many bad files, a removed folder and a harmless oddity. This file is the usual victim
// because a task on range 4 loads it and one on range 20 does not, so a test can decide when the
// window first meets it.
const char* const kVictim = "klemmi/2-2.jpg";

// The file is closed on return, so the bytes are on disk before the window looks. The ASSERT
// macros leave just this function, and a caller carries on after a failure.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A picture of noise, so that its compressed data are long enough to be cut or corrupted.
QByteArray noiseJpeg(bool progressive) {
    QImage image(200, 100, QImage::Format_RGB32);
    // The fixed seed gives the same bytes on every run, so cuts and changed bytes fall in the same
    // places for a given encoder.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Where the last marker 0xFF `code` begins.
qsizetype lastMarker(const QByteArray& bytes, char code) {
    // Inside compressed JPEG data a 0xFF byte is followed by a zero or a restart code, so
    // searching for 0xFF 0xDA finds the start of a scan and not picture data.
    return bytes.lastIndexOf(QByteArray("\xFF") + code);
}

void removeIt(const QString& path) {
    ASSERT_TRUE(QFile::remove(path));
}
void makeEmpty(const QString& path) {
    writeFile(path, {});
}
void writeText(const QString& path) {
    writeFile(path, "this is not a JPEG");
}
void cutToHalf(const QString& path) {
    const QByteArray whole = noiseJpeg(false);
    writeFile(path, whole.left(whole.size() / 2));
}
// A progressive picture cut before its last scan: the decoder shows the coarser picture of
// the scans before without a word.
void cutBetweenScans(const QString& path) {
    const QByteArray whole = noiseJpeg(true);
    writeFile(path, whole.left(lastMarker(whole, '\xDA')));
}
// Bytes changed inside the compressed data, the file's ends intact.
void corruptInside(const QString& path) {
    QByteArray bytes = noiseJpeg(false);
    const qsizetype middle = (lastMarker(bytes, '\xDA') + bytes.size()) / 2;
    for (qsizetype i = middle; i < middle + 8; ++i)
        bytes[i] = char(uchar(bytes[i]) == 0x12 ? 0x34 : 0x12);
    writeFile(path, bytes);
}
void makeDirectory(const QString& path) {
    removeIt(path);
    ASSERT_TRUE(QDir().mkdir(path));
}
void makeFifo(const QString& path) {
    removeIt(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
}
void linkToNowhere(const QString& path) {
    removeIt(path);
    ASSERT_TRUE(QFile::link(QStringLiteral("nowhere.jpg"), path));
}
// A small grey picture whose frame header claims 5600 × 5600 pixels.
void claimHugeSize(const QString& path) {
    QImage image(8, 8, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "JPG", 10));
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    const char huge[] = {char(5600 >> 8), char(5600 & 0xFF)};
    bytes.replace(frame + 5, 2, huge, 2); // height
    bytes.replace(frame + 7, 2, huge, 2); // width
    writeFile(path, bytes);
}
// Real pictures, each a little past the panel's photograph one way only.
void makeTooWide(const QString& path) {
    writeFile(path, jpegs::write(jpegs::quartered(1100, 8, jpegs::kQuarters), {}));
}
void makeTooTall(const QString& path) {
    writeFile(path, jpegs::write(jpegs::quartered(8, 720, jpegs::kQuarters), {}));
}
// A frame header claiming more rows than the data hold: the decoder fills the rest with grey
// and says so only as a warning.
void claimMoreRows(const QString& path) {
    const QByteArray real = jpegs::write(jpegs::quartered(167, 119, jpegs::kQuarters), {});
    writeFile(path, jpegs::claimRows(real, 240));
}
// One pass over the AC coefficients repeated a thousand times: each copy only overwrites the
// one before, so a decoder that takes them all passes over the whole picture a thousand times.
void repeatAScan(const QString& path) {
    writeFile(path, jpegs::repeatLastScan(jpegs::flatProgressiveGrey(167, 119), 1000));
}
// Each of its 31 scans decodes every coefficient of the 1024 × 701 picture from a few bytes.
void repeatArithmeticScans(const QString& path) {
    writeFile(path, jpegs::arithmeticScansRepeated());
}
void makeVeryLong(const QString& path) {
    ASSERT_TRUE(QFile::resize(path, 8 * 1024 * 1024));
}
void forbidReading(const QString& path) {
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
}

struct Damage {
    const char* name;
    void (*apply)(const QString& path);
    const char* reason;
    bool decodesAnyway;       // Qt alone would show it, garbled, without a word
    bool warningsOff = false; // every category's warnings switched off while it loads
};

// GoogleTest finds this overload through the namespace of Damage and prints the name where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {
    {"Missing", removeIt, "файл не найден", false},
    {"Empty", makeEmpty, "не файл рисунка", false},
    {"Text", writeText, "не файл рисунка", false},
    {"CutToHalf", cutToHalf, "рисунок повреждён", true},
    {"ProgressiveCutBetweenScans", cutBetweenScans, "рисунок повреждён", true},
    {"CorruptInside", corruptInside, "рисунок повреждён", true},
    {"Directory", makeDirectory, "не файл рисунка", false},
    {"Fifo", makeFifo, "не файл рисунка", false},
    {"DanglingLink", linkToNowhere, "файл не найден", false},
    {"HugeClaimedSize", claimHugeSize, "рисунок слишком велик", false},
    {"WiderThanThePanel", makeTooWide, "рисунок слишком велик", true},
    {"TallerThanThePanel", makeTooTall, "рисунок слишком велик", true},
    {"MoreRowsClaimedThanItsDataHold", claimMoreRows, "рисунок повреждён", true},
    {"MoreRowsClaimedWithWarningsOff", claimMoreRows, "рисунок повреждён", true, true},
    {"OneScanRepeatedAThousandTimes", repeatAScan, "рисунок повреждён", true},
    {"ArithmeticScansRepeated", repeatArithmeticScans, "рисунок повреждён", true},
    {"LongerThanAnyPicture", makeVeryLong, "рисунок слишком велик", false},
    {"NoReadAccess", forbidReading, "нет доступа к файлу", false},
};

// Gathers what is written to stderr while it lives.
class StderrCapture {
public:
    // Works on the file descriptor, so output from any library in the process is caught, not just
    // what passes through one stream. Flushing before the switch sends earlier text to the old
    // destination.
    StderrCapture()
        : file_(std::tmpfile())
        , saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    // Ends the capture before reading, so anything written afterwards goes to the real stderr. The
    // rewind is needed because writing has left the shared file position at the end.
    QString text() {
        restore();
        std::rewind(file_);
        QByteArray bytes;
        char chunk[4096];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file_)) > 0;)
            bytes.append(chunk, qsizetype(got));
        return QString::fromUtf8(bytes);
    }

private:
    // Runs from both text() and the destructor; the -1 in saved_ turns the second call into a
    // no-op, so the descriptor is not closed twice.
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// Should the window block in opening a FIFO, this opens it for writing after a long grace,
// which lets the open return, so that the test fails instead of hanging.
class FifoRelease {
public:
    explicit FifoRelease(const QString& path)
        : path_(QFile::encodeName(path))
        , thread_([this] { run(); }) {}
    ~FifoRelease() {
        {
            // Setting the flag under the mutex keeps the thread from missing the wake-up between
            // testing done_ and going to sleep. The join must follow, since destroying a running
            // std::thread ends the program.
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_all();
        thread_.join();
    }
    bool released() const { return released_; }

private:
    void run() {
        std::unique_lock lock(mutex_);
        // In the normal case the test finishes within ten seconds and the thread leaves here
        // without touching the path.
        if (woken_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; }))
            return;
        // Without a reader this open fails at once; keep trying until the test goes on.
        while (!done_) {
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released_ = true;
                ::close(fd);
            }
            // The wait gives up the mutex for up to 50 ms, which lets the destructor set done_ and
            // end the loop.
            woken_.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    const QByteArray path_;
    std::mutex mutex_;
    std::condition_variable woken_;
    bool done_ = false;
    // Atomic because the test reads it without taking the mutex while the thread may be writing
    // it.
    std::atomic<bool> released_ = false;
    // Declared last so that the mutex, the condition and the flag exist before run() starts using
    // them.
    std::thread thread_;
};

QPointF tipOf(const MainForm& form) {
    return {form.needle().x2(), form.needle().y2()};
}

class DamagedPictureTest : public FormTest, public ::testing::WithParamInterface<Damage> {
protected:
    QString victimPath() const { return dataRoot() + "/data/jpg/" + kVictim; }
    QMessageBox* message() {
        return form_->findChild<QMessageBox*>(QStringLiteral("msgPictureProblem"));
    }
};

} // namespace

TEST_P(DamagedPictureTest, IsNamedOnceWithItsReasonAndTheBoxKeepsItsPicture) {
    const Damage& damage = GetParam();
    if (damage.apply == forbidReading && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file without read bits";

    // A 6 A task puts another socket picture into the box the damaged file is for.
    newTask(2, 20, 10);
    ASSERT_EQ(fileIn("kleMMa2"), QStringLiteral("klemmi/2-1.jpg"));
    const QSize before = child<PictureBox>("kleMMa2")->picture().size();
    damage.apply(victimPath());
    if (damage.decodesAnyway) {
        ASSERT_FALSE(QImage(victimPath()).isNull()) << "the damage must be one Qt shows";
    }

    // As QT_LOGGING_RULES or a qtlogging.ini would have it.
    struct WarningsOff {
        explicit WarningsOff(bool off) {
            if (off)
                QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
        }
        ~WarningsOff() { QLoggingCategory::setFilterRules({}); }
    };
    StderrCapture stderrLines;
    const FifoRelease release(victimPath());
    {
        const WarningsOff quiet(damage.warningsOff);
        newTask(2, 4, 10);
    }
    EXPECT_FALSE(release.released()) << "the handler blocked opening the file";
    EXPECT_EQ(fileIn("kleMMa2"), QStringLiteral("klemmi/2-1.jpg"));
    EXPECT_EQ(child<PictureBox>("kleMMa2")->picture().size(), before);
    EXPECT_EQ(child<PictureBox>("kleMMa2")->size(), before);
    EXPECT_EQ(fileIn("pic_ROD"), QStringLiteral("rejim/rod2.jpg"));
    EXPECT_EQ(fileIn("kleMMa3"), QStringLiteral("klemmi/3-1.jpg")) << "later loads still run";
    EXPECT_EQ(tipOf(*form_), QPointF(2825, 3256));
    EXPECT_EQ(text("LabOTVET"), QStringLiteral("10"));

    QMessageBox* const box = message();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());
    const QString named = QStringLiteral("%1: %2").arg(kVictim, QString::fromUtf8(damage.reason));
    EXPECT_TRUE(box->text().contains(named)) << box->text().toStdString();

    newTask(2, 4, 11);
    EXPECT_EQ(form_->pictures().problems(), QStringList{victimPath()});
    EXPECT_EQ(box->text().count(kVictim), 1) << box->text().toStdString();
    const QString written = stderrLines.text();
    EXPECT_EQ(written.count(kVictim), 1) << written.toStdString();
    EXPECT_TRUE(written.contains(QString::fromUtf8(damage.reason))) << written.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedPictureTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, SeveralBadPicturesAreNamedInOneShortMessage) {
    ASSERT_TRUE(QFile::remove(dataRoot() + "/data/jpg/klemmi/2-2.jpg"));
    QFile notAPicture(dataRoot() + "/data/jpg/rejim/rod2.jpg");
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    notAPicture.write("this is not a JPEG");
    notAPicture.close();

    const QSize before = child<PictureBox>("kleMMa2")->picture().size();
    newTask(2, 4, 10);
    EXPECT_EQ(child<PictureBox>("kleMMa2")->picture().size(), before);
    // The fixture's pictures are at most 12 pixels high, so 242 × 216 is the picture the box had
    // before any file was loaded.
    EXPECT_EQ(child<PictureBox>("pic_ROD")->picture().size(), QSize(242, 216));
    EXPECT_EQ(fileIn("kleMMa3"), QStringLiteral("klemmi/3-1.jpg")) << "later loads still run";
    EXPECT_EQ(tipOf(*form_), QPointF(2825, 3256));
    EXPECT_EQ(text("LabOTVET"), QStringLiteral("10"));

    auto* message = form_->findChild<QMessageBox*>(QStringLiteral("msgPictureProblem"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(message->isModal());
    EXPECT_TRUE(message->text().contains(QStringLiteral("klemmi/2-2.jpg")));
    EXPECT_TRUE(message->text().contains(QStringLiteral("rejim/rod2.jpg")));
    ASSERT_EQ(message->buttons().size(), 1);
    EXPECT_EQ(message->buttons().front()->text(), QStringLiteral("Закрыть"));

    newTask(2, 4, 11);
    EXPECT_EQ(form_->pictures().problems().size(), 2) << "each file is reported once";

    // Every range picture broken as well: the range switch turned once round fails on 20
    // more files, and the message names the newest four, the last one failed among them,
    // and counts the ones before.
    for (const DataFile& file : dataFiles())
        if (file.relativePath.starts_with("diapazon/"))
            writeFile(dataRoot() + "/data/jpg/" + QString::fromStdString(file.relativePath),
                      "this is not a JPEG");
    // The signal is raised directly, with no mouse event. Twenty steps from position 4 visit 5 to
    // 19 and then 0 to 4, that is 15 + 5 range files. With the two reported earlier this makes 22.
    for (int click = 0; click < 20; ++click)
        child<PictureBox>("pic_Diap")->clicked();
    EXPECT_EQ(form_->pictures().problems().size(), 22);
    EXPECT_LE(message->text().count(QLatin1Char('\n')) + 1, 7) << message->text().toStdString();
    // From position 4 the clicks give 5 to 19, then 0 to 4.
    for (int newest = 1; newest <= 4; ++newest)
        EXPECT_TRUE(message->text().contains(
            QStringLiteral("diapazon/%1.jpg: не файл рисунка").arg(newest)))
            << message->text().toStdString();
    // Position 0 failed just before the newest four and so falls into the count: 22 - 4 = 18
    // earlier files.
    EXPECT_FALSE(message->text().contains(QStringLiteral("diapazon/0.jpg")));
    EXPECT_FALSE(message->text().contains(QStringLiteral("klemmi/2-2.jpg")));
    EXPECT_TRUE(message->text().contains(QStringLiteral("и ещё 18 файлов ранее")))
        << message->text().toStdString();
}

TEST_F(FormTest, WithTheDataFolderGoneTheMessageSaysSoAndCountsTheFiles) {
    const QString folder = dataRoot() + "/data";
    ASSERT_TRUE(QDir(folder).removeRecursively());

    newTask(2, 4, 10);
    newTask(1, 20, 3);
    // Five pictures for the first task, four new ones for the second: the common socket's
    // picture is the same.
    EXPECT_EQ(form_->pictures().problems().size(), 9);
    EXPECT_EQ(child<PictureBox>("pic_ROD")->picture().size(), QSize(242, 216));
    EXPECT_EQ(child<PictureBox>("kleMMa2")->picture().size(), QSize(167, 119));

    auto* message = form_->findChild<QMessageBox*>(QStringLiteral("msgPictureProblem"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    const QString text = message->text();
    // When the whole folder is missing the message names the folder and a total instead of single
    // files, which keeps it within three lines.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(folder))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("не загружено рисунков: 9"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(".jpg"))) << text.toStdString();
    EXPECT_LE(text.count(QLatin1Char('\n')) + 1, 3) << text.toStdString();
}

TEST_F(FormTest, APictureWithBytesAfterItsEndIsNoDamage) {
    const QString path = dataRoot() + "/data/jpg/" + kVictim;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // Text as a camera appends it, then what looks like the start of another scan.
    file.write("appended by a camera");
    file.write(QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10));
    file.close();

    newTask(2, 4, 10);
    EXPECT_EQ(fileIn("kleMMa2"), QString::fromUtf8(kVictim));
    EXPECT_TRUE(form_->pictures().problems().isEmpty());
}

TEST_F(FormTest, AFileThatLoadsAgainIsForgottenAndNamedAnewWhenItFailsAgain) {
    const QString path = dataRoot() + "/data/jpg/" + kVictim;
    QFile good(path);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = good.readAll();
    good.close();
    const auto message = [this] {
        return form_->findChild<QMessageBox*>(QStringLiteral("msgPictureProblem"));
    };
    const auto named = [&](const char* reason) {
        return message()->text().contains(
            QStringLiteral("%1: %2").arg(kVictim, QString::fromUtf8(reason)));
    };
    StderrCapture stderrLines;

    removeIt(path);
    newTask(2, 4, 10);
    ASSERT_NE(message(), nullptr);
    EXPECT_TRUE(named("файл не найден")) << message()->text().toStdString();

    // Put back, it loads and is no longer at fault, and the message that named only it goes.
    writeFile(path, goodBytes);
    newTask(2, 4, 11);
    EXPECT_EQ(fileIn("kleMMa2"), QString::fromUtf8(kVictim));
    EXPECT_TRUE(form_->pictures().problems().isEmpty());
    EXPECT_FALSE(message()->isVisible());

    // Broken again, in another way: named again, with the new reason only.
    writeText(path);
    newTask(2, 4, 12);
    EXPECT_TRUE(message()->isVisible());
    EXPECT_EQ(form_->pictures().problems(), QStringList{path});
    EXPECT_TRUE(named("не файл рисунка")) << message()->text().toStdString();
    EXPECT_FALSE(named("файл не найден")) << message()->text().toStdString();

    // A fault that changes without the file ever loading in between is named anew as well.
    cutToHalf(path);
    newTask(2, 4, 13);
    EXPECT_EQ(form_->pictures().problems(), QStringList{path});
    EXPECT_TRUE(named("рисунок повреждён")) << message()->text().toStdString();
    EXPECT_FALSE(named("не файл рисунка")) << message()->text().toStdString();
    EXPECT_EQ(message()->text().count(kVictim), 1) << message()->text().toStdString();

    // And while it stays as it is, it is not named again.
    newTask(2, 4, 14);
    EXPECT_EQ(stderrLines.text().count(kVictim), 3);

    // With another file at fault too, the one put back leaves the open message.
    writeText(dataRoot() + "/data/jpg/rejim/rod2.jpg");
    newTask(2, 4, 15);
    writeFile(path, goodBytes);
    newTask(2, 4, 16);
    EXPECT_TRUE(message()->isVisible());
    EXPECT_FALSE(message()->text().contains(kVictim)) << message()->text().toStdString();
    EXPECT_TRUE(message()->text().contains(QStringLiteral("rejim/rod2.jpg: не файл рисунка")))
        << message()->text().toStdString();
}
