// Every picture the trainer embeds or reads from its data folder is written, as a JPEG, at the
// exact pixel size of the box that shows it.
#include "picture_probe.h"

#include <QImageReader>
#include <QSize>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Expected {
    QString path;
    QSize size;
};

std::vector<Expected> everyPicture() {
    const QSize photo(1024, 701);
    const QSize common(147, 117);
    const QSize avo(167, 119);
    const QSize ampere(253, 120);
    const QSize mode(242, 216);
    const QSize range(441, 322);
    std::vector<Expected> all = {
        {probe::photoPath("pic1.jpg"), photo},
        {probe::photoPath("kleMMa1.jpg"), common},
        {probe::photoPath("kleMMa2.jpg"), avo},
        {probe::photoPath("kleMMa3.jpg"), ampere},
        {probe::photoPath("risunok1.jpg"), {165, 109}},
        {probe::photoPath("pic_ROD.jpg"), mode},
        {probe::photoPath("pic_Diap.jpg"), range},
        {probe::dataPath("jpg/klemmi/1-2.jpg"), common},
        {probe::dataPath("jpg/klemmi/2-1.jpg"), avo},
        {probe::dataPath("jpg/klemmi/2-2.jpg"), avo},
        {probe::dataPath("jpg/klemmi/3-1.jpg"), ampere},
        {probe::dataPath("jpg/klemmi/3-2.jpg"), ampere},
        {probe::dataPath("jpg/klemmi/3-3.jpg"), ampere},
    };
    for (int m = 1; m <= 4; ++m)
        all.push_back({probe::dataPath(QStringLiteral("jpg/rejim/rod%1.jpg").arg(m)), mode});
    for (int pos = 0; pos <= 21; ++pos)
        all.push_back({probe::dataPath(QStringLiteral("jpg/diapazon/%1.jpg").arg(pos)), range});
    return all;
}

TEST(PictureFiles, EveryPictureIsAJpegOfItsBoxSize) {
    for (const Expected& e : everyPicture()) {
        SCOPED_TRACE(e.path.toStdString());
        QImageReader reader(e.path);
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), e.size);
        EXPECT_FALSE(reader.read().isNull());
    }
}

} // namespace
