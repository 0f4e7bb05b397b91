#pragma once
// The "Channel setting" dialog of the E400 analog input pages: a list of the card's input
// channels and the settings of the selected one. It works on a copy of the caller's table; the
// caller takes model() after Apply.

#include "viruveza/wizard/ad_channel_model.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace doz::wizard {

class CAdChannelDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAdChannelDlg(AdChannelModel model, QWidget* parent = nullptr);

    const AdChannelModel& model() const { return model_; }

    QLabel* Lbl_Heading;
    QListWidget* List_Channels;
    QComboBox* Cmb_Enable;
    QComboBox* Cmb_Range;
    QLabel* Lbl_RefGround;
    QComboBox* Cmb_RefGround;
    QCheckBox* Chk_ApplyAll;
    QPushButton* Btn_Apply;
    QPushButton* Btn_Cancel;

private:
    // The lines, the lists of the current entry and the enabled state.
    void refresh();
    void List_ChannelsChange(int row);
    void Cmb_EnableChange(int position);
    void Cmb_RangeChange(int position);
    void Cmb_RefGroundChange(int position);
    void Chk_ApplyAllClick(bool checked);

    AdChannelModel model_;
    bool updating_ = false;
};

} // namespace doz::wizard
