#pragma once
// The roots of the class tree. A component belongs to its owner, which
// destroys it with itself: the application owns the forms, each form its
// components.

#include "platform/core/ansi_string.h"

#include <new>
#include <vector>

namespace platform {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

    const AnsiString& Name() const { return name_; }
    void SetName(const AnsiString& name) { name_ = name; }

    // Destroys the owned components, the last created first.
    void DestroyComponents();

    // Deleting a component, directly or through its owner, first runs
    // BeforeDestruction on the whole object, and only then the destructors:
    // what must go while every kind's state still stands (a control's
    // views, which call back into it and read its state) goes there, so no
    // kind's destructor has to see to it.
    void operator delete(TComponent* component, std::destroying_delete_t);

protected:
    // Runs before any destructor of the component being deleted, and
    // again, doing nothing more, when the component's owner ran it first.
    // The base passes it on to the owned components.
    virtual void BeforeDestruction();

private:
    void insertComponent(TComponent* component) { components_.push_back(component); }
    void removeComponent(TComponent* component);

    TComponent* owner_;
    AnsiString name_;
    std::vector<TComponent*> components_;
};

}  // namespace platform
