// Loads the pictures of the data folder into picture boxes. A file that is missing, is no
// picture, or is damaged never stops the program: the box keeps what it showed, and the
// student is told which file is at fault and why, once for as long as it stays so.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class PictureBox;
class QMessageBox;
class QWidget;
struct PictureFile;

class PictureLoader : public QObject {
    Q_OBJECT

public:
    // `dataRoot` is the directory that holds the `data` folder; messages are shown over
    // `window`.
    PictureLoader(QString dataRoot, QWidget* window);

    // Loads `<dataRoot>/data/jpg/<relativePath>` into the box. False when it could not.
    bool load(PictureBox& box, const QString& relativePath);

    // The full paths of the files at fault now, each once, the oldest first. A file that loads
    // again leaves the list; should it fail later, it is named again with its new reason.
    QStringList problems() const;

private:
    struct Problem {
        QString path;
        QString name;   // below the data folder
        QString reason; // empty when the data folder itself was missing
    };

    void report(const QString& path, const PictureFile& file);
    void forget(const QString& path);
    QString messageText() const;
    void showMessage();

    QString dataRoot_;
    QString dataFolder_;
    QSize largest_;
    QWidget* window_;
    std::vector<Problem> problems_;
    QMessageBox* message_ = nullptr;
};
