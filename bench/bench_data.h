// Where the benchmarks find the data folder, and a stand-in folder of pictures of the right
// sizes for builds that have none.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// Takes `--data-root=DIR` out of the arguments, so that Qt and Google Benchmark never see
// it; otherwise the environment's TRAINER_DATA_ROOT; otherwise "" (the executable's
// directory, the window's own default).
QString takeDataRootArgument(int& argc, char** argv);

// Takes `--NAME=VALUE` out of the arguments and returns the value, or `fallback`.
int takeIntArgument(int& argc, char** argv, const char* name, int fallback);

// Every picture the window loads from the data folder, below data/jpg/.
QStringList dataPictures();

// The five pictures of the task the timing benchmark draws: alternating voltage on range
// position 5.
QStringList typicalTaskPictures();

// A data root that holds every picture: `root` (or the executable's directory when empty)
// when its data/jpg folder is complete, else a temporary folder filled with drawn pictures
// of the right sizes. Says on stderr which one it is.
class BenchDataRoot {
public:
    explicit BenchDataRoot(const QString& root);
    const QString& path() const { return path_; }
    bool generated() const { return generated_ != nullptr; }
    QString picturePath(const QString& relativePath) const;

private:
    std::unique_ptr<QTemporaryDir> generated_;
    QString path_;
};
