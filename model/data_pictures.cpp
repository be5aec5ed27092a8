// Names of the data-folder pictures, after the panel's own scheme: the switch position as
// plain digits; for sockets the group number, a hyphen and the lead state.
#include "data_pictures.h"

#include "instrument.h"

namespace trainer {

std::string DataPicture::relativePath() const {
    switch (shows) {
    case Shows::ModeSwitch:
        return "rejim/rod" + std::to_string(position) + ".jpg";
    case Shows::RangeSwitch:
        return "diapazon/" + std::to_string(position) + ".jpg";
    case Shows::SocketGroup:
        return "klemmi/" + std::to_string(position) + "-" + std::to_string(leadState) + ".jpg";
    }
    return {};
}

DataPicture ModeSwitchPicture(int modePos) {
    return {DataPicture::Shows::ModeSwitch, modePos};
}

DataPicture RangeSwitchPicture(int rangePos) {
    return {DataPicture::Shows::RangeSwitch, rangePos};
}

std::vector<DataPicture> AllDataPictures() {
    std::vector<DataPicture> all;
    for (int modePos = mode::Alternating; modePos <= mode::KiloOhms; ++modePos)
        all.push_back(ModeSwitchPicture(modePos));
    for (int rangePos = range::Off; rangePos <= range::Last; ++rangePos)
        all.push_back(RangeSwitchPicture(rangePos));
    for (const DataPicture& socket :
         {sockets::CommonLead, sockets::AvoEmpty, sockets::AvoLead, sockets::AmperesEmpty,
          sockets::Ampere6Lead, sockets::Ampere15Lead})
        all.push_back(socket);
    return all;
}

} // namespace trainer
