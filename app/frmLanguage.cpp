/*
 * A dialog listing every language in Language::codes by its native name, with each row carrying
 * its code. Form_Load selects the current language. OK stores the selected code through
 * Language::store and closes only when the store accepts it; Cancel closes without storing.
 * Nothing here installs a language.
 */
#include "app/frmLanguage.h"

#include "app/Language.h"
#include "kit/Fonts.h"
#include "kit/Label.h"
#include "kit/Units.h"

#include <QListWidget>
#include <QPushButton>

frmLanguage::frmLanguage(QWidget *owner) : Form(owner, Kind::Dialog)
{
    setSkipTaskbar(true);
    setWindowTitle(tr(" Switch Application Language"));
    setClientSize(4800, 3720);
    QWidget *area = client();
    area->setFont(Fonts::font("MS Sans Serif", 8));

    lblPrompt = new Label(area, tr("&Language of Quorvane:"));
    lblPrompt->setBounds(240, 180, 4320, 252);

    lstLanguages = new QListWidget(area);
    lstLanguages->setFont(Fonts::font("MS Sans Serif", 8));
    for (const QString &code : Language::codes()) {
        auto *item = new QListWidgetItem(Language::nativeName(code), lstLanguages);
        // The code rides in the item's user data, so selectedCode returns "de" rather than the
        // shown "Deutsch".
        item->setData(Qt::UserRole, code);
    }
    Units::place(lstLanguages, 240, 480, 4320, 1500);
    lblPrompt->setBuddy(lstLanguages);
    // Activating a row (a double-click or Enter on it) acts as OK.
    connect(lstLanguages, &QListWidget::itemActivated, this, &frmLanguage::cmdOK_Click);

    lblStatus = new Label(area, tr("The language changes the next time Quorvane starts."));
    lblStatus->setWordWrap(true);
    lblStatus->setBounds(240, 2100, 4320, 720);

    cmdOK = new QPushButton(tr("OK"), area);
    Units::place(cmdOK, 2160, 3000, 1095, 375);
    connect(cmdOK, &QPushButton::clicked, this, &frmLanguage::cmdOK_Click);
    cmdCancel = new QPushButton(tr("Cancel"), area);
    Units::place(cmdCancel, 3465, 3000, 1095, 375);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLanguage::cmdCancel_Click);
    setDefaultButton(cmdOK);
    setCancelButton(cmdCancel);
}

void frmLanguage::Form_Load()
{
    CentreOnScreen();
    const int row = int(Language::codes().indexOf(Language::current()));
    // A current language missing from the list selects the first row, English.
    lstLanguages->setCurrentRow(row < 0 ? 0 : row);
    lstLanguages->setFocus();
}

QString frmLanguage::selectedCode() const
{
    const QListWidgetItem *item = lstLanguages->currentItem();
    // With no row selected, the current language is returned, so OK stores it unchanged.
    return item ? item->data(Qt::UserRole).toString() : Language::current();
}

void frmLanguage::cmdOK_Click()
{
    if (!Language::store(selectedCode())) {
        // The window stays open, so that the learner sees the choice was not kept.
        lblStatus->setCaption(
            tr("The choice could not be kept: the settings file refused it. The language stays "
               "as it is."));
        return;
    }
    // Reached only after the store accepted the choice.
    Unload();
}

void frmLanguage::cmdCancel_Click()
{
    Unload();
}
