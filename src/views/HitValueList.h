// The memo list: shows the ten memo items of a shoot record in a key/value grid,
// converts between the items and the record, and copies every edit into the
// bound record (none in the new hit data dialog).
#pragma once

#include "model/HitDataType.h"
#include "views/ValueListGrid.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class THitValueList {
    Q_DECLARE_TR_FUNCTIONS(THitValueList)

public:
    static constexpr int ItemCount = 10;
    enum TItem {
        ItemFileName,
        ItemDate,
        ItemCondition,
        ItemDistance,
        ItemFace,
        ItemKind,
        ItemEnds,
        ItemShotsPerEnd,
        ItemShotTotal,
        ItemMemo
    };
    using TReadOnlyItems = std::array<bool, ItemCount>;
    // An item whose text a record cannot take, and why.
    struct TInvalidItem {
        int Item;
        QString Reason;
    };
    // Tells the user why a typed value was refused.
    using TRefusalReport = std::function<void(const QString& reason)>;

    // Fills the grid's items, shows rec if given and takes over the grid's events.
    THitValueList(TValueListGrid* grid, TShootRec* rec, const TReadOnlyItems& readOnly);
    ~THitValueList();
    THitValueList(const THitValueList&) = delete;
    THitValueList& operator=(const THitValueList&) = delete;

    static QString KeyText(int item);

    // Now, 50 m, F80, Game, 6 ends of 6 shots, empty texts.
    void SetDefaults();
    // Shows the memo items of rec; nothing for none.
    void ShowShootRec(const TShootRec* rec);
    // A record holding the items' memo values and counts. Throws std::invalid_argument
    // when the date or the distance is not valid.
    TShootRec ReadShootRec() const;
    // The first item that ReadShootRec cannot read, if any.
    std::optional<TInvalidItem> InvalidItem() const;
    // By default a warning box over the grid's window says why.
    void SetRefusalReport(TRefusalReport report) { ReportRefusal = std::move(report); }
    // Called when an item set or typed changed the bound record's memo or counts;
    // not when a record is being shown.
    void SetChangeReport(std::function<void()> report) { ReportChange = std::move(report); }

    void SetFileName(const std::string& name);
    std::string GetFileName() const;
    void SetDate(double date);
    double GetDate() const;
    void SetCondition(const std::string& text);
    std::string GetCondition() const;
    void SetDistance(int metres);
    int GetDistance() const;
    void SetFaceType(int face);
    TFaceType GetFaceType() const;
    void SetRecordKind(int kind);
    int GetRecordKind() const;
    void SetEnds(int ends);
    int GetEnds() const { return Ends; }
    void SetShotsPerEnd(int shots);
    int GetShotsPerEnd() const { return ShotsPerEnd; }
    void SetShotTotal(int total);
    int GetShotTotal() const { return ShotTotal; }
    void SetMemo(const std::string& text);
    std::string GetMemo() const;

    // The grid's events.
    void ListGetPickList(const QString& key, QStringList& values) const;
    void ListStringsChange();
    void ListKeyDown(int key);

private:
    void SetupItems();
    QString Item(int item) const;
    void SetItem(int item, const QString& text);
    // Takes over a typed distance of 0 to MaxDistance m. Any other is refused (the
    // item shows the previous one again and the user is told why), except that the
    // new hit data dialog leaves a distance that is no number to its OK.
    bool AcceptDistance();
    static QString DistanceRule();
    // Takes over a typed face or kind that names an entry of its list, in any
    // letter case (the item then shows the entry). Any other text puts the last
    // accepted entry back and the user is told why.
    bool AcceptListEntry(int item, const QStringList& list);
    bool AcceptCounts();
    // Puts the item's text back without raising the change handler again.
    void RestoreItem(int item, const QString& text);

    TValueListGrid* Grid;
    TShootRec* ShootRec;
    TReadOnlyItems ReadOnly;
    QStringList DistanceList, FaceList, KindList, EndCountList, ShotCountList;
    int Ends = 0;
    int ShotsPerEnd = 0;
    int ShotTotal = 0;
    // The last text taken over by the distance, face and kind items.
    std::array<QString, ItemCount> Accepted;
    TShootRec DefaultRec;
    std::vector<QMetaObject::Connection> Connections;
    TRefusalReport ReportRefusal;
    std::function<void()> ReportChange;
    bool Showing = false; // ShowShootRec is filling the items
};
