#include "platform/vcl/component.h"

#include <algorithm>

namespace platform {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_) owner_->insertComponent(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) owner_->removeComponent(this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        // The child takes itself off the list in its destructor.
        delete last;
    }
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
    component->BeforeDestruction();
    // The most derived object's start, which the allocation returned.
    void* storage = dynamic_cast<void*>(component);
    component->~TComponent();
    ::operator delete(storage);
}

void TComponent::BeforeDestruction() {
    for (TComponent* component : components_) component->BeforeDestruction();
}

void TComponent::removeComponent(TComponent* component) {
    components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

}  // namespace platform
