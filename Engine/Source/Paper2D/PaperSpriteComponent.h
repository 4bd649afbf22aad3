#pragma once

// UPaperSpriteComponent: shows one sprite. Nothing is drawn; the sprite can be read.

#include "Components/MeshComponent.h"
#include "PaperSpriteComponent.generated.h"

class UPaperSprite;

UCLASS(BlueprintType, Blueprintable)
class PAPER2D_API UPaperSpriteComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UPaperSpriteComponent() = default;

	/** Shows another sprite (null for none). False when it is the one shown. */
	UFUNCTION(BlueprintCallable)
	virtual bool SetSprite(UPaperSprite* NewSprite);
	/** The sprite shown, or null. */
	UFUNCTION(BlueprintCallable)
	virtual UPaperSprite* GetSprite() { return SourceSprite; }

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	UPaperSprite* SourceSprite = nullptr;
};
