// Every picture the trainer embeds or reads from its data folder is written, as a JPEG, at the
// exact pixel size of the box that shows it.
#include "data_pictures.h"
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
        {probe::photoPath("pic1.jpg"), photo},          {probe::photoPath("kleMMa1.jpg"), common},
        {probe::photoPath("kleMMa2.jpg"), avo},         {probe::photoPath("kleMMa3.jpg"), ampere},
        {probe::photoPath("risunok1.jpg"), {165, 109}}, {probe::photoPath("pic_ROD.jpg"), mode},
        {probe::photoPath("pic_Diap.jpg"), range},
    };
    // A data-folder picture has the size of the box it is loaded into.
    const auto sizeOf = [&](const trainer::DataPicture& picture) {
        using Shows = trainer::DataPicture::Shows;
        if (picture.shows == Shows::ModeSwitch)
            return mode;
        if (picture.shows == Shows::RangeSwitch)
            return range;
        return picture.position == 1 ? common : picture.position == 2 ? avo : ampere;
    };
    for (const trainer::DataPicture& picture : trainer::AllDataPictures())
        all.push_back({probe::dataPath(QString::fromStdString("jpg/" + picture.relativePath())),
                       sizeOf(picture)});
    return all;
}

TEST(PictureFiles, EveryPictureIsAJpegOfItsBoxSize) {
    ASSERT_EQ(everyPicture().size(), 7u + 32u) << "seven photographs, 32 data-folder pictures";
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
