// The pictures the window reads from its data folder while it runs: which switch or socket
// group each shows, in which state, and the file it lives in. The one list of them that the
// window, the artwork, the tests and the benchmarks all read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trainer {

// The folder below the executable's directory that holds them, with '/' separators.
inline constexpr std::string_view kDataPictureFolder = "data/jpg";

struct DataPicture {
    enum class Shows { ModeSwitch, RangeSwitch, SocketGroup };

    Shows shows;
    // The mode (1..4) or range (0..21) position the knob is turned to, or the socket group
    // (1..3, left to right on the panel).
    int position;
    // Socket groups only: 1 for the group without a lead, 2 or 3 for the socket holding it.
    int leadState = 0;

    // The file below the data-picture folder, e.g. "rejim/rod1.jpg" or "klemmi/3-2.jpg".
    std::string relativePath() const;

    friend bool operator==(const DataPicture&, const DataPicture&) = default;
};

DataPicture ModeSwitchPicture(int modePos);
DataPicture RangeSwitchPicture(int rangePos);

namespace sockets {
inline constexpr DataPicture CommonLead{DataPicture::Shows::SocketGroup, 1, 2};
inline constexpr DataPicture AvoEmpty{DataPicture::Shows::SocketGroup, 2, 1};
inline constexpr DataPicture AvoLead{DataPicture::Shows::SocketGroup, 2, 2};
inline constexpr DataPicture AmperesEmpty{DataPicture::Shows::SocketGroup, 3, 1};
inline constexpr DataPicture Ampere6Lead{DataPicture::Shows::SocketGroup, 3, 2};
inline constexpr DataPicture Ampere15Lead{DataPicture::Shows::SocketGroup, 3, 3};
} // namespace sockets

// Every picture of the data folder: the four mode pictures, the range pictures of positions
// 0 to 21, then the six socket pictures.
std::vector<DataPicture> AllDataPictures();

} // namespace trainer
