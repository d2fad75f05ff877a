#pragma once
// A job stepped once per frame until it is completed.

class IUpdater {
public:
    virtual ~IUpdater() = default;
    virtual bool IsCompleted() const = 0;
    virtual void Update() = 0;
    virtual void Complete(bool callsCompletion) = 0;
};
