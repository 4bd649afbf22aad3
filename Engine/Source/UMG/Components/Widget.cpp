/*
 * Creates a widget's drawable side on first request and gives later callers that same object.
 */
#include "Components/Widget.h"

#include "Widgets/SWidget.h"

TSharedRef<SWidget> UWidget::TakeWidget()
{
	if (!MyWidget)
	{
		MyWidget = std::make_shared<SWidget>(this);
	}
	return TSharedRef<SWidget>(MyWidget);
}
