/*
 * Builds the advanced settings dialog as a tab widget above OK and Cancel buttons, in one of two
 * forms: six classic card pages, or a single E400 page. In the classic form every page is set up
 * from the same values, but only the card's own page is checked on leaving and read back. The OK
 * button's enabled state follows that page's okAllowed signal. current_ tracks the shown tab so
 * that leaving the own page can be refused. values() and e400Values() lay the pages' results over
 * the values given at construction.
 */
#include "viruveza/cardpages/adv_card_set_sheep.h"

#include "viruveza/cardpages/adv_card_set_e400.h"
#include "viruveza/cardpages/adv_card_set_pages.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace doz::cardpages {

CAdvCardSetSheep::CAdvCardSetSheep(const SheetWords& words, const AdvancedValues& values,
                                   std::uint16_t adRange, ClassicPage page, QWidget* parent)
    : QDialog(parent), page_(page), values_(values) {
    createTabs();
    pages_ = {new CAdvCardSet_M610(words), new CAdvCardSet_M650(words), new CAdvCardSet_M660(words),
              new CAdvCardSet_S720(words), new CAdvCardSet_D210(words), new CAdvCardSet_D260(words)};
    for (CAdvCardSetPage* cardPage : pages_) {
        cardPage->setUp(values, adRange);
        Tab_Pages->addTab(cardPage, cardPage->windowTitle());
    }
    placeButtons();
    // Indexing pages_ by the enum value relies on ClassicPage numbering the cards in the order the
    // pages were added above.
    CAdvCardSetPage* own = pages_[static_cast<std::size_t>(page)];
    connect(own, &CAdvCardSetPage::okAllowed, Box_Buttons->button(QDialogButtonBox::Ok),
            &QWidget::setEnabled);
    current_ = static_cast<int>(page);
    // Selected before currentChanged is connected, so this first selection does not run
    // pageChanging.
    Tab_Pages->setCurrentIndex(current_);
    connect(Tab_Pages, &QTabWidget::currentChanged, this, &CAdvCardSetSheep::pageChanging);
}

CAdvCardSetSheep::CAdvCardSetSheep(const SheetWords& words, const E400TriggerValues& values, QWidget* parent)
    : QDialog(parent), page_(ClassicPage::M610), e400Values_(values) {
    createTabs();
    e400_ = new AdvCardSet_E400(words);
    e400_->setUp(values);
    Tab_Pages->addTab(e400_, e400_->windowTitle());
    placeButtons();
}

void CAdvCardSetSheep::createTabs() {
    setObjectName("CAdvCardSetSheep");
    setWindowTitle(kAdvancedSheetCaption);
    Tab_Pages = new QTabWidget;
    Tab_Pages->setObjectName("Tab_Pages");
}

// After the pages, so Tab reaches the buttons last.
void CAdvCardSetSheep::placeButtons() {
    Box_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Box_Buttons->setObjectName("Box_Buttons");
    connect(Box_Buttons, &QDialogButtonBox::accepted, this, &CAdvCardSetSheep::accept);
    connect(Box_Buttons, &QDialogButtonBox::rejected, this, &CAdvCardSetSheep::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tab_Pages);
    layout->addWidget(Box_Buttons);
}

CAdvCardSetSheep::~CAdvCardSetSheep() = default;

// Leaving the card's own page runs its checks; a refusal brings it back.
void CAdvCardSetSheep::pageChanging(int index) {
    if (current_ == static_cast<int>(page_) && index != current_ &&
        !pages_[static_cast<std::size_t>(page_)]->leave()) {
        // Without the blocker, restoring the index would emit currentChanged and re-enter
        // pageChanging; current_ keeps the own page.
        const QSignalBlocker blocker(Tab_Pages);
        Tab_Pages->setCurrentIndex(current_);
        return;
    }
    current_ = index;
}

void CAdvCardSetSheep::accept() {
    // The E400 page corrects its values as they are typed: nothing is checked on leaving it.
    if (e400_) {
        QDialog::accept();
        return;
    }
    CAdvCardSetPage* own = pages_[static_cast<std::size_t>(page_)];
    // The checks run only while the own page is showing, because switching away from it already
    // ran them in pageChanging.
    if (Tab_Pages->currentIndex() == static_cast<int>(page_) && !own->leave())
        return;
    values_ = values();
    QDialog::accept();
}

AdvancedValues CAdvCardSetSheep::values() const {
    AdvancedValues values = values_;
    if (e400_)
        return values;
    // Only the own page writes its result, so anything changed on the other tabs is dropped.
    pages_[static_cast<std::size_t>(page_)]->result(values);
    return values;
}

E400TriggerValues CAdvCardSetSheep::e400Values() const {
    E400TriggerValues values = e400Values_;
    if (e400_)
        e400_->result(values);
    return values;
}

} // namespace doz::cardpages
