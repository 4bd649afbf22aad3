#pragma once

// SWidget: the drawable side of a UMG widget, shared by whoever draws it. Nothing is drawn: it only knows the
// widget it was taken from.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UWidget;

class UMG_API SWidget
{
public:
	explicit SWidget(UWidget* InOwner) : Owner(InOwner) {}
	virtual ~SWidget() = default;

	/** The widget this was taken from; null once it is gone. */
	UWidget* GetOwnerWidget() const { return Owner.Get(); }

private:
	TWeakObjectPtr<UWidget> Owner;
};
