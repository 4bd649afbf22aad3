/*
 * Swaps the sprite shown and tells whether that changed anything.
 */
#include "PaperSpriteComponent.h"

bool UPaperSpriteComponent::SetSprite(UPaperSprite* NewSprite)
{
	if (NewSprite == SourceSprite)
	{
		return false;
	}
	SourceSprite = NewSprite;
	return true;
}
