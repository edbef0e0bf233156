#pragma once
// What the editing state asks of the world-map window when the edit layer
// changes: the layer checks of menu and toolbar, and the palette window of
// the layer.
class iWorldMapLayerView {
public:
    virtual ~iWorldMapLayerView() = default;

    virtual void UpdateLayerButtons() = 0;
    virtual void UpdateLayerMenu() = 0;
    virtual void OpenChipPalette() = 0;
    virtual void OpenEventPalette() = 0;
};
