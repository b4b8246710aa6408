# The guide grid: the day, the metrics, the day's programmes and where each block goes.
