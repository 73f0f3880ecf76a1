// The score sheet size of a target control: shots per end and number of ends.
// Setting either value makes the control apply the size; assigning both
// leaves that to the control.
#pragma once

class TTarget;

class TScoreSize {
public:
    explicit TScoreSize(TTarget* control = nullptr) : Control(control) {}
    TScoreSize(const TScoreSize&) = delete;
    TScoreSize& operator=(const TScoreSize&) = delete;

    int ssShtLmtInEnd() const { return FShtLmtInEnd; }
    int ssEndLmtNum() const { return FEndLmtNum; }
    // Store the value and make the control apply the size.
    void SetSsShtLmtInEnd(int value);
    void SetSsEndLmtNum(int value);
    // Copies both values; the control applies them itself.
    void Assign(const TScoreSize& source);

private:
    TTarget* Control;
    int FShtLmtInEnd = 6;
    int FEndLmtNum = 6;
};
