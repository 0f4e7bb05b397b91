#pragma once
// The "DA Channel setting" dialog: a list of the card's output channels and the settings of
// the selected one. It works on a copy of the caller's table; the caller takes model() after OK.

#include "viruveza/wizard/da_channel_model.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace doz::wizard {

class CDaChannelDlg : public QDialog {
    Q_OBJECT
public:
    CDaChannelDlg(DaChannelModel model, QWidget* parent);

    const DaChannelModel& model() const { return model_; }

    QLabel* Lbl_Heading;
    QListWidget* List_Channels;
    QComboBox* Cmb_Enable;
    QComboBox* Cmb_Polarity;
    QComboBox* Cmb_RefSource;
    QLineEdit* Edt_RefVoltage;
    QCheckBox* Chk_ApplyAll;
    QPushButton* Btn_OK;
    QPushButton* Btn_Cancel;

private:
    // The list, the lists of the current entry and the enabled state; the reference voltage
    // edit too unless the user is typing into it.
    void refresh(bool withRefVoltage = true);
    void List_ChannelsChange(int row);
    void Cmb_EnableChange(int position);
    void Cmb_PolarityChange(int position);
    void Cmb_RefSourceChange(int position);
    void Edt_RefVoltageChange(const QString& text);
    void Chk_ApplyAllClick(bool checked);

    DaChannelModel model_;
    bool updating_ = false;
};

} // namespace doz::wizard
