#pragma once
// The players and payouts window: players, buy-in, starting chips, rebuys and
// add-ons, the prize pool and chips they add up to, and the amount and
// percentage of up to 30 paid places. The rebuy and add-on values are stored
// as they are typed; everything else on "OK".
#include "payouts/payoutcalc.h"
#include "platform/formkit.h"
#include "platform/settingdialog.h"
#include "platform/singlewindow.h"
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <array>
#include <functional>

class QFrame;
class QPushButton;
namespace platform {
class LittleArrows;
}

class configwindow : public platform::SingleWindow<configwindow, platform::SettingDialog> {
    Q_OBJECT
  public:
    using RankLabel = form::Member<QLabel>;
    using PlaceField = form::Member<QLineEdit>;
    using CurrencyLabel = form::Member<QLabel>;

    static constexpr int kWidth = 738;
    static constexpr int kHeight = 495;

    configwindow();

    // The entry fields.
    QLineEdit* players() const { return players_; }
    QLineEdit* buyin() const { return buyin_; }
    QLineEdit* chipsperplayer() const { return chipsperplayer_; }
    QLineEdit* StaticText113() const { return StaticText113_; }
    QLineEdit* EditField2() const { return EditField2_; }
    QLineEdit* EditField3() const { return EditField3_; }
    QLineEdit* Statictext108() const { return Statictext108_; }
    QLineEdit* EditField4() const { return EditField4_; }
    QLineEdit* EditField5() const { return EditField5_; }
    QLineEdit* payouts() const { return payouts_; }

    platform::LittleArrows* LittleArrows1() const { return LittleArrows1_; }
    platform::LittleArrows* LittleArrows2() const { return LittleArrows2_; }
    platform::LittleArrows* LittleArrows3() const { return LittleArrows3_; }
    platform::LittleArrows* LittleArrows4() const { return LittleArrows4_; }
    QLabel* prizepool() const { return prizepool_; }
    QLabel* totalchips() const { return totalchips_; }
    QLabel* totalpayout() const { return totalpayout_; }
    QLabel* totalpercent() const { return totalpercent_; }
    QLabel* warning() const { return warning_; }
    QPushButton* autofill() const { return autofill_; }
    QPushButton* done() const { return done_; }
    QPushButton* PushButton1() const { return PushButton1_; }

    // The payout rows' control sets: places 1 to 30; the currency labels 0
    // to 29, label k standing before place k + 1.
    RankLabel* ranktext(qint64 i) const { return ranktext_.at(i); }
    PlaceField* money(qint64 i) const { return money_.at(i); }
    PlaceField* perce(qint64 i) const { return perce_.at(i); }
    CurrencyLabel* StaticText9(qint64 k) const {
        return k >= 0 && k < payouts::kPlaces ? StaticText9_.at(k + 1) : nullptr;
    }

    // Whether the menu bar would show while the window is in front; the
    // window has no bar of its own on this desktop.
    bool MenuBarVisible() const { return menuBarFlag.MenuBarVisible(); }

    // The three flags, for looking at; only the handlers set them.
    bool doneopening() const { return doneopening_; }
    bool editingmoney() const { return editingmoney_; }
    bool editingpercents() const { return editingpercents_; }

    // Handlers, run by the controls' events; tests call them directly.
    void players_TextChange();
    void buyin_TextChange();
    void chipsperplayer_TextChange();
    void StaticText113_TextChange();
    void EditField2_TextChange();
    void EditField3_TextChange();
    void Statictext108_TextChange();
    void EditField4_TextChange();
    void EditField5_TextChange();
    void payouts_TextChange();
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void LittleArrows2_Up();
    void LittleArrows2_Down();
    void autofill_Action();
    void done_Action();
    void ranktext_Open(RankLabel* me);
    void money_TextChange(PlaceField* me);
    void perce_TextChange(PlaceField* me);
    void PushButton1_Action();
    void LittleArrows3_Up();
    void LittleArrows3_Down();
    void LittleArrows4_Up();
    void LittleArrows4_Down();

    void autofillpush();
    // The confirmed "OK": run by the confirmation box.
    void done2();

  protected:
    void Event_Open() override;

  private:
    void Layout();
    void CreateControls();
    void loadStored();
    // Runs one user action or the opening; the nested handler runs it
    // starts belong to it.
    void act(const std::function<void()>& work);
    // Shows a row's message, each message once per action.
    void note(const QString& message);
    QLineEdit* entryField(const char* name, QRect r, const char* text,
                          void (configwindow::*handler)());
    QLabel* label(const char* name, QRect r, const QString& text, int px = 12, bool bold = false,
                  QColor colour = Qt::black);
    platform::LittleArrows* arrows(const char* name, QRect r, void (configwindow::*up)(),
                                   void (configwindow::*down)());
    QPushButton* button(const char* name, QRect r, const QString& caption,
                        void (configwindow::*action)());
    void createRow(int place);

    void doautocalc();
    void updateamount();
    void audit();
    void showStatus();

    // Helpers of the handlers.
    void removeCommas(QLineEdit* f);
    // An amount or percentage field: its start shown, commas removed, and a
    // text that is not a number reported (the handler goes on).
    void cleanRowField(PlaceField* me);
    // A rebuy or add-on field: cleaned, stored at once, totals recomputed.
    void storeCount(QLineEdit* f, qint64& into);
    void stepCount(QLineEdit* f, bool up, double floor);
    void setChips();
    double pool() const;
    QString sumOfMoney() const;
    QString checkEntries(bool all) const;
    void store();
    // The checks of OK (all of them, or those the confirmed OK repeats),
    // then the store and the close.
    void checkAndStore(bool all);

    form::MenuBarFlag menuBarFlag;
    bool doneopening_ = false;
    bool editingmoney_ = false;
    bool editingpercents_ = false;
    int actionDepth_ = 0;
    QSet<QString> shownInAction_;

    QLineEdit* players_ = nullptr;
    QLineEdit* buyin_ = nullptr;
    QLineEdit* chipsperplayer_ = nullptr;
    QLineEdit* StaticText113_ = nullptr;
    QLineEdit* EditField2_ = nullptr;
    QLineEdit* EditField3_ = nullptr;
    QLineEdit* Statictext108_ = nullptr;
    QLineEdit* EditField4_ = nullptr;
    QLineEdit* EditField5_ = nullptr;
    QLineEdit* payouts_ = nullptr;
    platform::LittleArrows* LittleArrows1_ = nullptr;
    platform::LittleArrows* LittleArrows2_ = nullptr;
    platform::LittleArrows* LittleArrows3_ = nullptr;
    platform::LittleArrows* LittleArrows4_ = nullptr;
    QLabel* prizepool_ = nullptr;
    QLabel* totalchips_ = nullptr;
    QLabel* totalpayout_ = nullptr;
    QLabel* totalpercent_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* StaticText3_ = nullptr;
    QLabel* StaticText112_ = nullptr;
    QLabel* StaticText118_ = nullptr;
    QPushButton* autofill_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* PushButton1_ = nullptr;
    QFrame* Separator1_ = nullptr;
    form::ControlSet<RankLabel, payouts::kPlaces> ranktext_;
    form::ControlSet<PlaceField, payouts::kPlaces> money_;
    form::ControlSet<PlaceField, payouts::kPlaces> perce_;
    // Kept from 1 like the others; the window's index k is slot k + 1.
    form::ControlSet<CurrencyLabel, payouts::kPlaces> StaticText9_;
};
