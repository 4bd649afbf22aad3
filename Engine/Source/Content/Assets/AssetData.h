#pragma once

// What an asset kind keeps as parsed data rather than as an object, such as a map's placed actors.

class FAssetData
{
public:
	virtual ~FAssetData() = default;
};
