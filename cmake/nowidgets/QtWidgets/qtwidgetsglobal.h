// Stands before Qt's own header in the model library's include path.
#error "Model code includes no widget header; widgets belong in a ui/ folder or above."
